/*
 * Builds the map as a fixed garden with one wide strip over it, which holds the buttons of all
 * pages and is moved sideways to show one page. Arrows and swipes both end in slideTo, which sets
 * currentPage and starts the strip towards that page's resting place. A touch on a level button
 * reaches the button and this layer alike, so one finger can press or drag. Whatever opens or
 * leaves first asks overlayOpen, and the back key closes one overlay at a time before it leaves
 * for HelloWorld.
 */
#include "Classes/shell/LevelScreen.h"

#include <algorithm>

#include "Classes/app/Host.h"
#include "Classes/app/Sound.h"
#include "Classes/bridge/MyIntelligency.h"
#include "Classes/bridge/demoClass.h"
#include "Classes/economy/LabelCoins.h"
#include "Classes/economy/ShopScreen.h"
#include "Classes/shell/HelloWorld.h"
#include "Classes/shell/LevelButton.h"
#include "Classes/shell/StarCollection.h"
#include "Classes/ui/BeganMenu.h"
#include "Classes/ui/Insects.h"

namespace marrowpine {
namespace {

constexpr double kIntroSeconds = 1.5;
constexpr double kSlideSeconds = 0.3;
// Longer than the slide, so the buttons wake only after the strip has come to rest.
constexpr double kArrowRestSeconds = 0.4;
constexpr float kSwipeLength = 250;

// On the strip, by level.
constexpr Point kLevelPositions[] = {
    {250, 550},  {750, 550},  {500, 380},  {250, 250},  {750, 250},   // page 1
    {1274, 550}, {1774, 550}, {1524, 380}, {1274, 250}, {1774, 250},  // page 2
    {2300, 550}, {2800, 550}, {2550, 380}, {2300, 250}, {2800, 250},  // page 3
    {3320, 550}, {3820, 550}, {3320, 250}, {3820, 250},               // page 4
};

struct Scenery {
  const char* picture;
  Point position;
};

constexpr Scenery kScenery[] = {
    {"LevelScreen_bg_part3.jpg", kWindowCentre}, {"LevelScreen_bg_part2.png", kWindowCentre},
    {"LevelScreen_bg_part1.png", kWindowCentre}, {"Food (10).png", {620, 170}},
    {"phase2_FullButton3.png", {400, 650}},      {"phase2_FullButton14.png", {890, 600}},
    {"phase2_FullButton1.png", {350, 370}},      {"LevelScreen_Leaf1.png", {850, 370}},
    {"LevelScreen_Leaf2.png", {100, 620}},       {"LevelScreen_Leaf3.png", {512, 30}},
};

struct Critter {
  const char* frames;
  Point position;
  float rotation;
  double secondsPerFrame;
};

constexpr Critter kCritters[] = {
    {kAnt, {220, 60}, 0, 1},          {kBeetle, {500, 175}, 90, 0.9},
    {kBug, {930, 500}, 0, 0.8},       {"LevelScreen_Bug2_%d.png", {90, 520}, 0, 1},
    {kCockroach, {70, 150}, 90, 0.9},
};

// Page 1 rests at x 0 and each further page one window width more to the left, so page 3 rests at
// minus two widths.
Point stripPositionFor(int page) { return {static_cast<float>(1 - page) * kWindowSize.width, 0}; }

}  // namespace

void LevelScreen::init() {
  demoClass::QVRPromotion_ShowMoreButton();
  demoClass::ShowIadFullScreenAd();
  host().setMultiTouch(true);
  MyIntelligency::setMainScreen(false);
  setBackKeyEnabled(true);
  game.Running_view = View::LevelMap;
  playScreenMusic("LEVEL SCREEN.ogg");
  add(LabelCoins::create({330, 714}, {355, 714}), LabelCoins::kZ);
  demoClass::ShowIadFullScreenAd();

  addGarden();
  addStrip();
  addPaging();
  // Needs the strip's menus and both arrows to exist already. Everything on the strip stays off
  // while it slides in, and the timer below, as long as that slide, switches it on.
  setStripEnabled(false);
  once(kIntroSeconds, &LevelScreen::Level_Next_Prev_Enabled);
  addLanguageAndMiniGameButtons();
  home_ = addButton("setting_home.png", {950, 714}, [this] { goHome(); });
  // Polled, so that a level unlocked while the map is showing loses its lock without the map being
  // rebuilt.
  everyStep(&LevelScreen::removeLock);
  ScaleMyView_Init();
}

void LevelScreen::addGarden() {
  for (const Scenery& piece : kScenery) addSprite(piece.picture, piece.position);
  addSprite("LevelScreen_Leaf3.png", {512, 740})->setFlippedY(true);
  for (const Critter& critter : kCritters) {
    add(createWalker(critter.frames, critter.rotation, critter.secondsPerFrame), critter.position, 1);
  }
}

void LevelScreen::addStrip() {
  // The strip starts at the last page and runs back to the first, passing every page on the way,
  // while currentPage is 1 from the start.
  pageStrip = add(Node::create(), stripPositionFor(kPages));
  pageStrip->setSize({kPages * kWindowSize.width, kWindowSize.height});
  pageStrip->run(moveTo(kIntroSeconds, stripPositionFor(1)));
  // The lookup is dereferenced unchecked, so every number in this range must be in the level table
  // and have a position above.
  for (int level = kFirstLevel; level <= kLastLevel; ++level)
    addLevel(*findLevel(level), kLevelPositions[level - kFirstLevel]);
}

// Each button sits in a menu of its own, at its place on the strip. The handler and the lock keep
// the entry's address, so the entry must outlive this screen.
void LevelScreen::addLevel(const LevelEntry& level, Point position) {
  levelMenus_.push_back(pageStrip->add(BeganMenu::create(), position));
  const auto button =
      levelMenus_.back()->add(createLevelButton(level, [this, &level] { Level_Selected(level); }));
  if (level.locked()) locks_.push_back({&level, button->addSprite("Lock.png", {150, 100}, 2)});

  const auto plate = button->addSprite("ScoreDisplayButton.png", {70, 30}, 2);
  const TextStyle style{.font = "DEBUSSY", .size = 25, .colour = {255, 250, 0}, .fit = {58, 0}};
  const int best = StarCollection::getStarInLavel(level.number);
  plate->add(Label::create(std::to_string(best), style), plate->size().centre() + Point{0, 3});
}

void LevelScreen::addPaging() {
  for (int dot = 0; dot < kPages; ++dot) {
    dots_[dot] = addSprite("LevelScreen_Circle_Small.png", {470 + 30 * dot, 110}, 1);
    dots_[dot]->setRotation(90);
  }
  next_ = addButton(
      "LevelScreen_Level_Next.png", {950, 150}, [this] { Level_Next(); }, 100);
  previous_ = addButton(
      "LevelScreen_Level_Prev.png", {100, 150}, [this] { Level_Prev(); }, 100);
  // Comes last, because it touches the dots and both arrows.
  showPage(1);
}

void LevelScreen::removeLock() {
  // The list keeps its reference to each sprite, so a lock that has left its button is still a
  // valid object on later steps.
  for (const Lock& lock : locks_) {
    if (!lock.level->locked()) lock.sprite->removeFromParent();
  }
}

void LevelScreen::Level_Selected(const LevelEntry& level) {
  if (overlayOpen()) return;
  demoClass::QVRPromotion_HideMoreButton();
  playClick();
  debugLog("Level Selected =%d", level.number - 1);
  // A locked level opens the shop over the map instead, and the map stays as it was.
  if (level.locked()) {
    game.isShopOpen.open(add(ShopScreen::create(), 5000));
    return;
  }
  // Set before the level's scene is created, since the star record and the spoken instruction are
  // both looked up by this number.
  game.Which_Phase = level.number;
  director().replaceScene(level.scene());
  game.Running_view = View::Level;
}

void LevelScreen::goHome() {
  if (overlayOpen()) return;
  playClick();
  pulse(*home_);
  // Keeps the strip from being dragged during the half-second transition.
  setTouchEnabled(false);
  director().replaceScene(HelloWorld::scene(), {Transition::Kind::MoveInFromTop, 0.5});
}

void LevelScreen::Level_Prev() {
  debugLog("Layer Posx=%f", pageStrip->position().x);
  turnPage(-1);
}

// The arrows rest after each press, so a second one cannot turn another page in the middle of the
// slide.
void LevelScreen::turnPage(int by) {
  playClick();
  slideTo(currentPage + by);
  setStripEnabled(false);
  once(kArrowRestSeconds, &LevelScreen::Level_Next_Prev_Enabled);
}

// Takes pages outside the range: a swipe to the right on page 1 asks for page 0, is held to 1, and
// the strip slides back. The grip is dropped first so that the finger no longer moves the strip,
// and running moves are stopped so that two never pull at it together.
void LevelScreen::slideTo(int page) {
  grip_.reset();
  showPage(std::clamp(page, 1, kPages));
  pageStrip->stopAllActions();
  pageStrip->run(moveTo(kSlideSeconds, stripPositionFor(currentPage)));
}

void LevelScreen::showPage(int page) {
  currentPage = page;
  previous_->setVisible(page > 1);
  next_->setVisible(page < kPages);
  for (int dot = 0; dot < kPages; ++dot) dots_[dot]->setScale(dot + 1 == page ? 1.3f : 1);
}

// Travel is measured from the page's resting place, not from where the finger came down. On page 2
// a strip 250 to the left of rest turns to page 3 and one 249 away returns; on page 1 exactly 250
// still returns. A strip caught early in its slide from page 1 to 2 is still far to the right of
// its goal, so letting go there sends it back to page 1.
int LevelScreen::pageAfterSwipe() const {
  const float travel = pageStrip->position().x - stripPositionFor(currentPage).x;
  // Leaving the first page takes just over the length.
  const bool farEnough =
      currentPage == 1 ? std::abs(travel) > kSwipeLength : std::abs(travel) >= kSwipeLength;
  if (!farEnough) return currentPage;
  return travel < 0 ? currentPage + 1 : currentPage - 1;
}

void LevelScreen::setStripEnabled(bool enabled) {
  setTouchEnabled(enabled);
  for (const auto& menu : levelMenus_) menu->setTouchEnabled(enabled);
  // The items rather than their menus, which on coming back would get touches before an overlay opened
  // meanwhile.
  next_->setEnabled(enabled);
  previous_->setEnabled(enabled);
}

// Null both when nothing is gripped and when the touches belong to other fingers, so extra fingers
// neither move nor release the strip.
const Touch* LevelScreen::gripping(Touches touches) const {
  if (!grip_) return nullptr;
  const auto found = std::ranges::find(touches, grip_->finger, &Touch::id);
  return found == touches.end() ? nullptr : &*found;
}

void LevelScreen::touchesBegan(Touches touches) {
  const Touch& touch = touches.front();
  logTouch("Began", touch.position);
  if (grip_ || !pageStrip->contains(touch.position)) return;
  // Catches a strip that is still sliding, which would otherwise go on moving under the finger.
  pageStrip->stopAllActions();
  // With the strip at -1000 and the finger at 600 the offset is -1600, so moving the finger to 500
  // puts the strip at -1100 without a jump.
  grip_ = Grip{touch.id, pageStrip->position().x - touch.position.x};
}

void LevelScreen::touchesMoved(Touches touches) {
  logTouch("Moved", touches.front().position);
  if (const Touch* touch = gripping(touches)) pageStrip->setPosition({touch->position.x + grip_->offset, 0});
}

void LevelScreen::touchesEnded(Touches touches) {
  logTouch("Ended", touches.front().position);
  if (gripping(touches)) slideTo(pageAfterSwipe());
}

void LevelScreen::touchesCancelled(Touches touches) {
  // A cancelled touch never turns the page, however far the strip was dragged.
  if (gripping(touches)) slideTo(currentPage);
}

void LevelScreen::backKeyPressed() {
  audio().stopAllEffects();
  // The shop and its popup hear the key next, and close what lies over them.
  if (game.isPopupMinigame || game.isShopOpen_2) return;
  if (game.isShopOpen) {
    debugLog("key back call levelscreen for shopscreen");
    game.isShopOpen.remove();
    MyIntelligency::ShowMore();
  } else if (closeMiniGameMenu()) {
    debugLog("key back call levelscreen for minigame");
    MyIntelligency::ShowMore();
    demoClass::ShowIadFullScreenAd();
  } else if (game.isLangOpen) {
    debugLog("key back call levelscreen for multi lang");
    game.isLangOpen.remove();
    MyIntelligency::ShowMore();
  } else {
    debugLog("HelloWorld Called from levelscreen key back");
    director().replaceScene(HelloWorld::scene());
  }
}

}  // namespace marrowpine
