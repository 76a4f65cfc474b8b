// The level map: a strip of four pages of level buttons, swiped or paged with arrows over a living garden.
#pragma once

#include "Classes/levels/LevelTable.h"
#include "Classes/shell/ShellScreen.h"

namespace marrowpine {

class LevelScreen : public ShellScreen {
 public:
  static Ref<Scene> scene() { return Scene::holding(make<LevelScreen>()); }
  void init() override;

 private:
  static constexpr int kPages = 4;

  struct Lock {
    const LevelEntry* level;
    Ref<Sprite> sprite;
  };
  // The finger that holds the strip, and the strip's x less the finger's.
  struct Grip {
    int finger;
    float offset;
  };

  void addGarden();
  void addStrip();
  void addLevel(const LevelEntry& level, Point position);
  void addPaging();
  void removeLock();

  void Level_Selected(const LevelEntry& level);
  void goHome();
  void Level_Next() { turnPage(1); }
  void Level_Prev();
  void turnPage(int by);
  void slideTo(int page);
  void showPage(int page);
  int pageAfterSwipe() const;
  void setStripEnabled(bool enabled);
  void Level_Next_Prev_Enabled() { setStripEnabled(true); }

  // The gripping finger, if it is among these.
  const Touch* gripping(Touches touches) const;
  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override;
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches touches) override;
  void backKeyPressed() override;

  Ref<Node> pageStrip;
  // Where the strip rests or is heading, 1 to kPages.
  int currentPage = 1;
  std::optional<Grip> grip_;
  std::vector<Ref<Menu>> levelMenus_;
  std::vector<Lock> locks_;
  std::array<Ref<Sprite>, kPages> dots_;
  Ref<MenuItem> next_;
  Ref<MenuItem> previous_;
  Ref<MenuItem> home_;
};

}  // namespace marrowpine
