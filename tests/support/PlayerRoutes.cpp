// The player's ways from one screen to another, by touches alone.
#include <algorithm>
#include <stdexcept>

#include "tests/support/Player.h"

namespace marrowpine::testing {
namespace {

constexpr int kFreeLevels = 4;
constexpr int kLevelsPerPage = 5;
constexpr Point kPlayButton{250, 250};
constexpr Point kNextPage{950, 150};
constexpr Point kPreviousPage{100, 150};
constexpr Point kHelpButton{880, 700};
constexpr Point kLevelSlots[] = {{250, 550}, {750, 550}, {500, 380}, {250, 250}, {750, 250}};
constexpr Point kLastPageSlots[] = {{250, 550}, {750, 550}, {250, 250}, {750, 250}};
constexpr Point kMiniGameIcons[] = {{225, 500}, {510, 500}, {795, 500}, {225, 250}, {510, 250}, {795, 250}};

void require(bool reached, const std::string& goal) {
  if (!reached) throw std::runtime_error("could not reach " + goal);
}

// Levels are laid out from 2 upwards, five to a page, so `level` must be 2 to 20. Level 7 gives
// page 1, slot 0; level 18 gives page 3, slot 1, in the last page's own layout of four.
void tapLevelOnMap(Player& player, int level) {
  const auto turn = [&player](Point arrow) {
    player.tap(arrow);
    player.wait(0.5);
  };
  // Pages are counted from the first, so the map is wound back before it is turned forward; three
  // turns are enough for four pages.
  for (int turns = 0; turns < 3 && player.shows("LevelScreen_Level_Prev.png"); ++turns) turn(kPreviousPage);
  const int page = (level - 2) / kLevelsPerPage;
  const int slot = (level - 2) % kLevelsPerPage;
  for (int turns = 0; turns < page; ++turns) turn(kNextPage);
  player.tap(page == 3 ? kLastPageSlots[slot] : kLevelSlots[slot]);
}

}  // namespace

void Player::toMainScreen() {
  step();
  require(waitForScreen("HelloWorld", 6), "the main screen");
  if (shows("Rewards_CLOSE.png")) tap("Rewards_CLOSE.png");
}

bool Player::backToMainScreen() {
  for (int presses = 0; presses < 10; ++presses) {
    wait(0.6);
    // Earlier calls are discarded so that the count below covers this press alone. A press that
    // reaches the main screen without asking for the exit page leads to another round.
    takeHostCalls();
    pressBack();
    if (screen() == "HelloWorld" && std::ranges::count(takeHostCalls(), "getInstance") == 1) return true;
  }
  return false;
}

void Player::toMap() {
  step();
  if (screen() != "LevelScreen") {
    toMainScreen();
    tap(kPlayButton);
  }
  require(waitForScreen("LevelScreen", 1), "the map");
  wait(1.6);
}

void Player::openLevel(int number) {
  // Each level past the free ones has its own flag, set before the map opens: level 7 sets
  // "Tool3".
  if (number > kFreeLevels) set("Tool" + std::to_string(number - kFreeLevels), true);
  toMap();
  tapLevelOnMap(*this, number);
  require(screen() != "LevelScreen", "level " + std::to_string(number));
  takeSounds();
  takeHostCalls();
}

void Player::askForHint() { tap(kHelpButton); }

void Player::openMiniGame(int number) {
  step();
  if (screen() == "Splash" || shows("Rewards_CLOSE.png")) toMainScreen();
  if (!shows("MiniGameLevel_close.png")) tap("mini-game.png");
  // Read once the menu is open, so that a changed name shows the mini-game has started. `number`
  // must be 1 to 6 to index the icons.
  const std::string menuHost = screen();
  tap(kMiniGameIcons[number - 1]);
  require(screen() != menuHost, "mini-game " + std::to_string(number));
}

// With coins to spare, the shop sells instead of offering the mini-games; the balance is put back afterwards.
void Player::openMiniGameMenuFromShop() {
  toMap();
  const int coins = savedCoins();
  set("TotalCoins", 0);
  // Level 5 is the first beyond the free ones, so this route relies on "Tool1" not being set, as
  // openLevel(5) sets it.
  tapLevelOnMap(*this, 5);
  tap(Point{212, 562});
  set("TotalCoins", coins);
  tap(Point{512, 424});
  require(shows("MiniGameLevel_close.png"), "the shop's mini-game menu");
}

}  // namespace marrowpine::testing
