// Stands in for an app's Java part: runs the game in a window, with mouse and keys for fingers and tilt. It
// has no more-games button, shows no advertisement and uses no network.
#pragma once

#include "Classes/app/GameApp.h"
#include "Classes/app/GameState.h"
#include "desktop/Fingers.h"
#include "desktop/Options.h"
#include "desktop/Window.h"
#include "desktop/WindowInput.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace marrowpine {

class Desktop : private Host {
 public:
  // Throws StartError.
  explicit Desktop(Options options);

  // Returns when the player leaves.
  void run();

 private:
  void showMoreGames(bool) override {}
  void reportMainScreen(bool) override {}
  void openExitPage() override;
  void reportLanguage(int) override {}
  void openUrl(const std::string&) override {}
  void setMultiTouch(bool on) override { fingers_.setMultiTouch(on); }
  std::string deviceLanguage() override { return options_.language; }
  std::string assetFolder() override { return assetFolder_; }
  std::string dataFolder() override { return options_.dataFolder; }

  void handle(const SDL_Event& event);
  void waitInBackground();
  void advance(long steps);
  void draw();

  Options options_;
  std::string assetFolder_;
  Window window_;
  GameApp app_;
  engine::Renderer renderer_;
  engine::DrawList drawList_;
  Fingers fingers_;
  WindowInput windowInput_{fingers_};
  engine::Ref<engine::Sprite> fingerMark_;
  OpenOverlay exitQuestion_;
  bool leaving_ = false;
};

}  // namespace marrowpine
