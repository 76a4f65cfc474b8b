// What screens, overlays and levels tell each other. None of it is stored: every start begins from these
// values.
#pragma once

#include <memory>

namespace engine {
class Layer;
}

namespace marrowpine {

enum class View { Level = 0, MainScreen = 1, LevelMap = 2 };
enum class Gesture { Tap = 1, Drag = 2 };

inline constexpr int kEnglish = 10;
inline constexpr int kMiniGameSeconds = 60;

// Says whether an overlay is open, and which. It never owns the overlay, and reads as closed once that has
// been removed or destroyed, so it cannot outlive its screen.
class OpenOverlay {
 public:
  void open(const std::shared_ptr<engine::Layer>& overlay) { overlay_ = overlay; }
  // Marks it closed but leaves it on screen, for one that shrinks away.
  void forget() { overlay_.reset(); }
  // Takes it off the screen, if it is open.
  void remove();
  // Null when closed.
  std::shared_ptr<engine::Layer> get() const;
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::weak_ptr<engine::Layer> overlay_;
};

struct GameState {
  // The running level, 2 to 20, and the stars of this play.
  int Which_Phase = 0;
  int currantStar = 0;
  // The level about to start was restarted by the help button.
  bool hintDisplayFlag = false;

  View Running_view = View::Level;
  int LanguageID = kEnglish;
  // The sound switch.
  bool music = true;

  // The mini-game menu over the main screen, the map or a level; and over the not-enough-coins popup.
  OpenOverlay isMiniOpen;
  OpenOverlay isPopupMinigame;
  OpenOverlay isLangOpen;
  // The level shop, and the not-enough-coins popup over it.
  OpenOverlay isShopOpen;
  OpenOverlay isShopOpen_2;
  int Which_Page = 1;
  Gesture Touch_Tap = Gesture::Tap;

  // The height of every screen in percent; negative pins it to the bottom edge instead of the top.
  float ScalePixels = 100;
  bool IsScaleWithAnimation = false;
  bool isViewScale = false;

  // Mini-games never opened, as the badges show it.
  int RemainingMinigameToPlay = 0;
  // The mini-games play for a target that earns coins.
  bool isComeFromToolsShopScreen = false;
  // The clock and score that a mini-game carries from one board to the next.
  int var_timer = kMiniGameSeconds;
  int var_score = 0;
};

extern GameState game;

}  // namespace marrowpine
