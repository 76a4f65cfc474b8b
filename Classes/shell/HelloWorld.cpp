/*
 * Builds the main screen, then runs it from timers and touches. Setting up leaves the title's
 * pieces and bugs at their starting places. A timer sends one piece a call; in English the last
 * piece starts the timer for the bugs, and their last group starts the one for the buttons. Each
 * stage keeps its place with a counter into vectors filled from the constant tables, so vectors
 * and tables must stay in the same order.
 */
#include "Classes/shell/HelloWorld.h"

#include "Classes/app/Sound.h"
#include "Classes/bridge/MyIntelligency.h"
#include "Classes/bridge/demoClass.h"
#include "Classes/economy/LabelCoins.h"
#include "Classes/locale/Language.h"
#include "Classes/shell/LevelScreen.h"
#include "Classes/ui/EffectActions.h"
#include "Classes/ui/Insects.h"

namespace marrowpine {
namespace {

// A piece flies to `home` plus `overshoot`, then settles on `home`: the first rises from y -565 to
// 595 and drops back to 565.
struct TitlePiece {
  Point start;
  Point home;
  Point overshoot;
};

constexpr TitlePiece kTitlePieces[] = {
    {{465, -565}, {465, 565}, {0, 30}},
    {{-650, 560}, {650, 560}, {30, 0}},
    {{1580, 410}, {580, 410}, {-30, 0}},
    {{680, 1240}, {680, 240}, {0, -30}},
};
// In English, bugs and buttons spell this piece.
constexpr int kSpeltPiece = 2;

struct Object {
  const char* picture;
  Point position;
  ActionEffects entry;
  double seconds;
};

constexpr Object kObjects[] = {
    {"MainScreen_Object1.png", {700, 80}, ActionEffects::EnterFromBottom, 0.5},
    {"MainScreen_Object2.png", {150, 170}, ActionEffects::EnterFromLeft, 1},
    {"MainScreen_Object3.png", {500, 50}, ActionEffects::EnterFromRight, 1.5},
    {"MainScreen_Object4.png", {250, 600}, ActionEffects::EnterFromTop, 0.5},
    {"Food (6).png", {840, 400}, ActionEffects::EnterFromBottom, 1},
    {"phase2_FullButton3.png", {200, 500}, ActionEffects::EnterFromTop, 1.5},
    {"Ph8_Hurdles(17).png", {700, 700}, ActionEffects::EnterFromTop, 2},
};

struct Drawer {
  Point rest;
  double wait;
};

constexpr Drawer kDrawers[] = {{{990, 650}, 0.5}, {{1010, 330}, 0.8}, {{990, 20}, 1.2}};
// Each drawer starts at this x, at its own resting height, and slides left after its wait: the
// first goes from 1060 to 990.
constexpr float kShutDrawerX = 1060;

struct TitleButton {
  Point position;
  // Picks the picture: 2 gives MainScreen_Button2.png.
  int look = 1;
};

// The buttons pop up in this order, a fifth of a second apart.
constexpr TitleButton kTitleButtons[] = {
    {{445, 480}}, {{485, 460}}, {{475, 415}},    {{440, 410}, 2}, {{495, 375}},    {{470, 335}},
    {{425, 335}}, {{580, 335}}, {{550, 345}, 2}, {{610, 345}, 2}, {{725, 485}},    {{680, 475}},
    {{680, 345}}, {{720, 335}}, {{750, 340}, 2}, {{750, 385}, 2}, {{730, 385}, 2},
};

struct TitleBug {
  Point home;
  Point start;
};

// Each run of kGroupSize bugs belongs to the entry of kBugGroups with the same rank, so there must
// be exactly three bugs to a group.
constexpr TitleBug kBugs[] = {
    {{410, 485}, {200, 1024}}, {{410, 430}, {350, 1024}}, {{410, 375}, {500, 1024}},
    {{540, 485}, {-300, 300}}, {{540, 430}, {-300, 425}}, {{540, 375}, {-300, 550}},
    {{620, 485}, {1300, 300}}, {{620, 430}, {1300, 425}}, {{620, 375}, {1300, 550}},
    {{670, 450}, {700, -300}}, {{670, 395}, {800, -300}}, {{750, 385}, {900, -300}},
};

// Three bugs walk in together, and run off the same way when touched.
struct BugGroup {
  // Held on the way in; the bug turns to 0 once it is home.
  float startRotation;
  // They hide somewhere from `refuge` to kRefugeSpread further `along`.
  Point refuge;
  // A unit step along one axis: the first group hides at y 1024, with x anywhere from 200 to 500.
  Point along;
  // Turned to while running off; `rotationBack` is taken at once when the bug heads home.
  float rotationAway;
  float rotationBack;
};

constexpr std::size_t kGroupSize = 3;
constexpr int kRefugeSpread = 300;
constexpr BugGroup kBugGroups[] = {
    {180, {200, 1024}, {1, 0}, 0, 180},
    {90, {400, -300}, {1, 0}, 180, 0},
    {-90, {1300, 300}, {0, 1}, 90, -90},
    {0, {-300, 300}, {0, 1}, -90, 90},
};

}  // namespace

// The title's first timer is set before the bugs and buttons are added. That works because it
// first fires after 1.5 seconds, when everything is in place.
void HelloWorld::init() {
  game.Running_view = View::MainScreen;
  MyIntelligency::setMainScreen(true);
  setBackKeyEnabled(true);
  playScreenMusic("MAIN SCREEN.ogg");
  TitleSound();
  add(LabelCoins::create({440, 714}, {465, 714}), LabelCoins::kZ);
  game.RemainingMinigameToPlay = storedMiniGamesToPlay();
  demoClass::QVRPromotion_ShowMoreButton();
  setTouchEnabled(true);

  addSprite("MainScreen_Bg.jpg", kWindowCentre);
  addPlayButton();
  addTitlePieces();
  addFurniture();
  addBugsAndButtons();
  soundButton_ = addButton(soundButtonPicture(), {290, 714}, [this] { switchSound(); });
  addLanguageAndMiniGameButtons();
  offerDailyBonus();
  ScaleMyView_Init();
}

void HelloWorld::addPlayButton() {
  playButton_ = addButton("MainScreen_Play.png", {250, 250}, [this] { play(); });
  // Two endless actions run side by side: every 3.6 seconds the button shrinks to 0.3 and grows
  // back, while it makes one turn in ten seconds.
  playButton_->run(forever(sequence(delay(3), scaleTo(0.3, 0.3f), scaleTo(0.3, 1))));
  playButton_->run(forever(rotateBy(10, -360)));
}

void HelloWorld::addTitlePieces() {
  for (const TitlePiece& piece : kTitlePieces) {
    // Taken before the new sprite is stored, so the pictures count from 1.
    const int number = static_cast<int>(titlePieces_.size()) + 1;
    titlePieces_.push_back(
        addSprite(format("MainScreen_Title%d_%d.png", number, game.LanguageID), piece.start));
  }
  // The hidden piece still flies with the others, which keeps the count of pieces sent right in
  // every language.
  titlePieces_[kSpeltPiece]->setVisible(!readsEnglish());
  // One call for each piece: the first and three repeats, at 1.5, 2.5, 3.5 and 4.5 seconds.
  every({.interval = 1, .first = 1.5, .repeats = std::ssize(kTitlePieces) - 1}, &HelloWorld::Title_Effect);
}

void HelloWorld::addFurniture() {
  for (const Object& object : kObjects) {
    objects_.push_back(addSprite(object.picture, object.position));
    EffectActions::EntryAction(*objects_.back(), object.seconds, object.entry);
  }
  for (const Drawer& drawer : kDrawers) {
    const int number = static_cast<int>(drawers_.size()) + 1;
    drawers_.push_back(addSprite(format("MainScreen_Drower%d.png", number), {kShutDrawerX, drawer.rest.y}));
    drawers_.back()->run(sequence(delay(drawer.wait), moveTo(0.5, drawer.rest)));
  }
  addSprite("phase2_TableTop_part.png", {1050, 384});
}

void HelloWorld::addBugsAndButtons() {
  for (const TitleButton& button : kTitleButtons) {
    titleButtons_.push_back(addSprite(format("MainScreen_Button%d.png", button.look), button.position, 2));
    // Nothing shows at scale 0. The timer that enlarges the buttons is set in English alone.
    titleButtons_.back()->setScale(0);
  }
  for (const TitleBug& bug : kBugs) {
    const auto sprite = addSprite("LevelScreen_cocK1.png", bug.start, 3);
    sprite->setScale(0.9f);
    // The size is the index of the bug about to be stored: bug 7 falls in group 7 / 3 = 2 and
    // starts at -90.
    sprite->setRotation(kBugGroups[bugs_.size() / kGroupSize].startRotation);
    // The walk's id is kept so that it can be replaced without stopping the bug's moves.
    bugs_.push_back({sprite, sprite->run(walking(kCockroach))});
  }
}

void HelloWorld::offerDailyBonus() {
  if (!QVRRewards::claimTodaysPopup()) {
    demoClass::QVRPromotion_ShowMoreButton();
    return;
  }
  dailyBonus_ = add(QVRRewards::create(), 10000);
  everyStep(&HelloWorld::hidemore);
}

// Repeated in every step while the bonus is open, so the button is hidden again if something shows
// it meanwhile. Once the bonus has closed or is gone, the weak pointer or its flag ends the
// repetition.
void HelloWorld::hidemore() {
  if (const auto bonus = dailyBonus_.lock(); bonus && !bonus->closed()) {
    demoClass::QVRPromotion_HideMoreButton();
    return;
  }
  cancel(&HelloWorld::hidemore);
}

void HelloWorld::Title_Effect() {
  const TitlePiece& piece = kTitlePieces[piecesSent_];
  titlePieces_[piecesSent_]->run(
      sequence(moveTo(0.5, piece.home + piece.overshoot), moveTo(0.2, piece.home)));
  // Counts the piece just sent, so the next stage is set up once, by the last call.
  if (++piecesSent_ == titlePieces_.size() && readsEnglish()) {
    every({.interval = 1, .first = 1, .repeats = std::ssize(kBugGroups) - 1}, &HelloWorld::Title_Bugs_Effect);
  }
}

void HelloWorld::Title_Bugs_Effect() {
  // Sends three bugs a call without a bounds check; the number of repeats keeps the counter within
  // the twelve.
  for (const std::size_t end = bugsSent_ + kGroupSize; bugsSent_ < end; ++bugsSent_) {
    bugs_[bugsSent_].sprite->run(sequence(moveTo(1, kBugs[bugsSent_].home), rotateTo(0.2, 0)));
  }
  if (bugsSent_ == bugs_.size()) {
    every({.interval = 0.2, .first = 1, .repeats = std::ssize(kTitleButtons) - 1},
          &HelloWorld::Title_Buttons_Effect);
  }
}

// The pulse ends at full size, so it also brings the button into view.
void HelloWorld::Title_Buttons_Effect() { pulse(*titleButtons_[buttonsShown_++]); }

// Pokes within 1.9 seconds of the voice's start are ignored here, so it does not overlap itself.
void HelloWorld::TitleSound() {
  if (titleVoicePlaying_) return;
  titleVoicePlaying_ = true;
  audio().playEffect("marrowpine.ogg");
  once(1.9, &HelloWorld::StartTitleSound);
}

// Restarts the walk of all the bugs, not just the touched one. The new id must replace the old, or
// the next call could not stop this walk and two would run at once.
void HelloWorld::Bugs_Animation() {
  playClick();
  TitleSound();
  for (Bug& bug : bugs_) {
    bug.sprite->stop(bug.walk);
    bug.walk = bug.sprite->run(walking(kCockroach));
  }
}

void HelloWorld::chaseAway(std::size_t bug) {
  Sprite& sprite = *bugs_[bug].sprite;
  const BugGroup& group = kBugGroups[bug / kGroupSize];
  // Must come before Bugs_Animation(), which gives this bug a new walk that would otherwise be
  // stopped too. It also drops an entrance or an escape still under way; the run below ends at
  // home in any case.
  sprite.stopAllActions();
  Bugs_Animation();
  sprite.setRotation(0);
  // A roll of 120 sends a bug of the first group to (320, 1024).
  const Point refuge = group.refuge + group.along * static_cast<float>(randomBelow(kRefugeSpread + 1));
  sprite.run(sequence(spawn(moveTo(1, refuge), rotateTo(0.2, group.rotationAway)),
                      spawn(moveTo(1, kBugs[bug].home), rotateTo(0, group.rotationBack)), rotateTo(0.3, 0)));
}

// Looks at the first touch only. The kinds are tested one after another, and apart from the
// drawers everything under the finger reacts, so one touch may set off several things.
void HelloWorld::touchesBegan(Touches touches) {
  constexpr double kPoke = 0.2;
  const Point point = touches.front().position;
  for (std::size_t drawer = 0; drawer < drawers_.size(); ++drawer) {
    if (!drawers_[drawer]->contains(point)) continue;
    // A poke in the middle of a shake starts again from the resting place, so shifts do not add
    // up.
    drawers_[drawer]->setPosition(kDrawers[drawer].rest);
    EffectActions::EntryAction(*drawers_[drawer], 0.3, ActionEffects::Shake);
    break;
  }
  for (std::size_t bug = 0; bug < bugs_.size(); ++bug) {
    if (bugs_[bug].sprite->contains(point)) chaseAway(bug);
  }
  for (const auto& button : titleButtons_) {
    if (!button->contains(point)) continue;
    TitleSound();
    pulse(*button, kPoke);
  }
  for (const auto& piece : titlePieces_) {
    if (!piece->contains(point)) continue;
    playClick();
    TitleSound();
    pulse(*piece, kPoke);
  }
  for (const auto& object : objects_) {
    if (!object->contains(point)) continue;
    playClick();
    pulse(*object, kPoke);
  }
  logTouch("Began", point);
}

void HelloWorld::play() {
  if (overlayOpen()) return;
  pulse(*playButton_);
  audio().playEffect("play button.ogg");
  // Keeps further touches out during the half second in which the level map slides in.
  setTouchEnabled(false);
  director().replaceScene(LevelScreen::scene(), {Transition::Kind::MoveInFromBottom, 0.5});
}

void HelloWorld::switchSound() {
  playClick();
  pulse(*soundButton_);
  toggleSound();
  // Asked for after the toggle, so that the picture matches the new setting.
  soundButton_->setPicture(soundButtonPicture());
}

void HelloWorld::showMiniGames() {
  // A bonus that is still shrinking away would freeze on top of the menu.
  if (const auto bonus = dailyBonus_.lock()) bonus->removeFromParent();
  demoClass::ShowIadFullScreenAd();
  openMiniGameMenu();
}

// Closes one thing a press: the language window first, else the mini-game menu. With neither open
// the key goes to MyIntelligency, and the two calls at the end are skipped.
void HelloWorld::backKeyPressed() {
  audio().stopAllEffects();
  if (game.isLangOpen) {
    game.isLangOpen.remove();
  } else if (!closeMiniGameMenu()) {
    MyIntelligency::call_getInstance();
    return;
  }
  MyIntelligency::ShowMore();
  MyIntelligency::setMainScreen(true);
}

}  // namespace marrowpine
