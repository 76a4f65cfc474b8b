/*
 * Answers questions about the running game from the list look() returns, and plays it by sending
 * touches and keys followed by steps. Pictures and labels pass the same visibility test, while the
 * star counter and the clock are read from the unfiltered list. Waits and touches advance the game
 * through step(), so a query made afterwards sees their result.
 */
#include "tests/support/Player.h"

#include <fnmatch.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Director.h"

namespace marrowpine::testing {
namespace {

bool inSight(const Seen& seen) {
  return seen.opacity > 0 && seen.box.width > 0 && seen.box.height > 0 &&
         seen.box.intersects(engine::kWindowBox);
}

int stepsIn(double seconds) { return static_cast<int>(std::lround(seconds * engine::kStepsPerSecond)); }

}  // namespace

std::vector<Seen> Player::all(const std::string& picture) {
  std::vector<Seen> found = look();
  // An entry without a picture name is dropped first, since a pattern such as "*" matches an empty
  // name too.
  std::erase_if(found, [&](const Seen& seen) {
    return seen.picture.empty() || !inSight(seen) || fnmatch(picture.c_str(), seen.picture.c_str(), 0) != 0;
  });
  return found;
}

Seen Player::find(const std::string& picture) {
  const std::vector<Seen> found = all(picture);
  if (found.empty()) throw std::runtime_error("no " + picture + " is in sight on " + screen());
  return found.back();
}

std::vector<Seen> Player::labels() {
  std::vector<Seen> found = look();
  std::erase_if(found, [](const Seen& seen) { return !seen.text || !inSight(seen); });
  return found;
}

bool Player::showsText(const std::string& text) {
  return std::ranges::any_of(labels(), [&](const Seen& label) { return label.text == text; });
}

std::string Player::textIn(const Rect& box) {
  std::string text;
  for (const Seen& label : labels()) {
    if (box.contains(label.centre())) text = *label.text;
  }
  return text;
}

Names Player::heard() {
  Names files;
  for (const Sound& sound : takeSounds()) files.push_back(sound.file);
  return files;
}

int Player::savedInt(const std::string& key) {
  const std::optional<Reading> read = savedAsRead(key);
  // A value saved under another type also gives 0, where std::get alone would throw.
  return read && std::holds_alternative<int>(*read) ? std::get<int>(*read) : 0;
}

void Player::wait(double seconds) { step(stepsIn(seconds)); }

bool Player::waitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first step and again after the last, so zero seconds still
  // gives it one look.
  for (int left = stepsIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    step();
  }
  return true;
}

bool Player::waitFor(const std::string& picture, double seconds) {
  return waitUntil([&] { return shows(picture); }, seconds);
}

bool Player::waitForScreen(const std::string& name, double seconds) {
  return waitUntil([&] { return screen() == name; }, seconds);
}

void Player::tap(Point point) { drag(point, point, 0); }

void Player::drag(Point from, Point to, int steps) {
  down(0, from);
  step();
  // With 6 steps the moves land at 1/6, 2/6 and so on to 6/6, so the finger is already at `to`
  // when it lifts. A tap passes 0, which skips the loop and its division.
  for (int done = 1; done <= steps; ++done) {
    move(0, lerp(from, to, static_cast<float>(done) / static_cast<float>(steps)));
    step();
  }
  up(0, to);
  step();
}

void Player::pressBack() {
  back();
  step();
}

int Player::stars() {
  // The number is drawn right after its panel, whatever else may lie over that corner.
  const std::vector<Seen> seen = look();
  const auto panel = std::ranges::find(seen, "BackPanel_Star_And_Time.png", &Seen::picture);
  // Without a panel this search starts at the end and finds nothing, so one check covers both
  // failures.
  const auto number = std::find_if(panel, seen.end(), [](const Seen& each) { return each.text.has_value(); });
  if (number == seen.end()) throw std::runtime_error("no star counter on " + screen());
  return std::stoi(*number->text);
}

float Player::clock() {
  for (const Seen& seen : look()) {
    if (seen.percent) return *seen.percent;
  }
  throw std::runtime_error("no clock on " + screen());
}

int Player::savedStars(int level) { return savedInt("StarOfLavel_" + std::to_string(level)); }

}  // namespace marrowpine::testing
