/*
 * Plays a growing opening of one randomly chosen melody and checks the child's replay against it.
 * Listen leads to Music_Sequence_Call, which plays roundLength notes and hands over to Your_Turn,
 * which turns touch on. A right note advances notesPlayed; the last one of a round lengthens the
 * next round, or ends the level if the melody is complete. A mistake goes through replayRound back
 * to Listen with the same length. Playback and checking both read note(), so they can't disagree.
 */
#include "Classes/levels/Phase9.h"

#include "Classes/locale/Language.h"

namespace marrowpine {
namespace {

struct KeyLayout {
  const char* letter;
  float x;
  // Above the note of the piano's one recording.
  int semitones;
};
// The semitones become a pitch factor of 2^(n/12) in Play_Sound: the low C plays at 1, G at about
// 1.5 and the high C at 2.
constexpr KeyLayout kKeys[] = {{"C", 100, 0}, {"D", 220, 2}, {"E", 335, 4},  {"F", 455, 5},
                               {"G", 580, 7}, {"A", 700, 9}, {"B", 815, 11}, {"C", 930, 12}};
constexpr float kKeyY = 435;

// Keys 1 to 8.
constexpr std::string_view melodyNotes[] = {
    "115566332244887734556287114435", "175663824411877823455667122833", "124887733561827366445581722635"};
constexpr double kNoteSeconds = 0.4;
constexpr double listenDelay = 1;
// From this many stars on, a wrong key ends the level.
constexpr int kHardStars = 11;
constexpr int kPanelZ = 3;

TextStyle lettering(float size) {
  return {.font = "Arial Rounded MT Bold", .size = size, .outline = size / 14};
}

// Keys count from 0 but pictures from 1: key 0 held down is "Phase9_Key_1_2.png".
std::string keyPicture(int key, bool pressed) {
  return format("Phase9_Key_%d_%d.png", key + 1, pressed ? 2 : 1);
}

Action fold() { return scaleTo(0.2, 0); }
Action unfoldAfter(double seconds) { return sequence(delay(seconds), scaleTo(0.2, 1)); }

}  // namespace

void Phase9::build() {
  audio().stopMusic();
  addSprite("Phase9_Bg.jpg", kWindowCentre);
  addPanels();
  for (int key = 0; key < std::ssize(keys); ++key) {
    const auto sprite = keys[key].sprite = addSprite(keyPicture(key, false), {kKeys[key].x, kKeyY});
    sprite->add(Label::create(kKeys[key].letter, lettering(55)), {sprite->size().width / 2, 80}, 2);
  }
  starIcon = addStarIcon(100);
  starIcon->setScale(0.7f);
  melodyNo = randomBelow(std::size(melodyNotes));
  once(1, hintRequested() ? &Phase9::Hint : &Phase9::Listen);
}

void Phase9::addPanels() {
  constexpr Point kLift{0, 5};
  addButton("phase9_bg_upar_panel_ipad.png", {512, 700}, {}, kPanelZ);
  const auto lightPanel = addSprite("Phase9_Light_Off.png", {650, 700}, kPanelZ);
  noteDisplay = lightPanel->add(Label::create("A", lettering(55)), lightPanel->size().centre() + kLift);

  const auto addWord = [&](const char* picture, const char* key, float size, float squeeze) {
    // Inside the panel's stitching.
    constexpr float kRoom = 96;
    const auto panel = addSprite(picture, {300, 700}, kPanelZ);
    panel->setScale(0);
    TextStyle style = lettering(size);
    // The label is squeezed sideways after it is fitted, so the limit is widened first: at 0.7 it
    // is about 137, which shows as 96.
    style.fit.width = kRoom / squeeze;
    panel->add(Label::create(QvrMultiLanguageString(key), style), panel->size().centre() + kLift)
        ->setScale(squeeze, 1);
    return panel;
  };
  const bool longWords = game.LanguageID >= 2 && game.LanguageID <= 7;
  listenPanel = addWord("Phase9_Listen_Panel.png", "Listen", longWords ? 25 : 35, 1);
  turnPanel = addWord("Phase9_Turn_Panel.png", "Your Turn", longWords ? 22 : 30, longWords ? 0.7f : 1);
}

// A round in miniature: the first key sounds, and a hand presses it.
void Phase9::Hint() {
  Sprite& firstKey = *keys[0].sprite;
  // This panel is folded by 1.1 seconds, when the other unfolds in the same place. The hand
  // arrives at 1.3 and the key moves at 1.5, without a sound.
  listenPanel->run(sequence(unfoldAfter(0.2), delay(0.5), fold()));
  turnPanel->run(unfoldAfter(1.1));
  run(sequence(delay(0.5), call([this] { Key_Pressed(0); })));
  const auto hintHand = addHintHand({700, 384});
  hintHand->setVisible(false);
  hintHand->run(sequence(delay(0.8), show(), moveTo(0.5, firstKey.position() + Point{30, -150}),
                         rotateTo(0.2, -10), rotateTo(0.2, 0), delay(0.3), removeSelf()));
  firstKey.run(sequence(delay(1.5), animate(0.2, {keyPicture(0, true), keyPicture(0, false)})));
  once(2.5, &Phase9::Listen);
}

void Phase9::Listen() {
  turnPanel->run(fold());
  listenPanel->run(unfoldAfter(0.2));
  // By now the one panel has folded and the other unfolded, which takes 0.4 seconds.
  once(0.5, &Phase9::Music_Sequence_Call);
}

void Phase9::Music_Sequence_Call() {
  notesPlayed = 0;
  awaitingReplay_ = false;
  setTouchOff();
  for (int key = 0; key < std::ssize(keys); ++key) {
    keys[key].finger.reset();
    showKey(key, false);
  }
  std::vector<Action> playback;
  for (int index = 0; index < roundLength; ++index) {
    // The index is captured by value because the call runs long after the loop has ended.
    playback.push_back(sequence(call([this, index] { Key_Pressed(note(index)); }), delay(kNoteSeconds)));
  }
  run(sequence(std::move(playback)));
  // Due as the last note's delay runs out: a round of 5 notes takes 2 seconds.
  once(kNoteSeconds * roundLength, &Phase9::Your_Turn);
}

// Serves the playback and the hint. The child's presses use showKey instead, so that the key stays
// down as long as the finger does.
void Phase9::Key_Pressed(int key) {
  keys[key].sprite->run(animate(0.2, {keyPicture(key, true), keyPicture(key, false)}));
  noteDisplay->setText(kKeys[key].letter);
  Play_Sound(key);
}

void Phase9::Your_Turn() {
  audio().playEffect("hey its your turn.ogg");
  listenPanel->run(fold());
  turnPanel->run(unfoldAfter(0.2));
  once(0.5, &Phase9::setTouchOn);
}

void Phase9::Play_Sound(int key) {
  audio().playEffect("Piano2.ogg", {.pitch = std::exp2(static_cast<float>(kKeys[key].semitones) / 12)});
}

void Phase9::showKey(int key, bool pressed) { keys[key].sprite->setPicture(keyPicture(key, pressed)); }

// The digits '1' to '8' become keys 0 to 7. The index must lie within the melody.
int Phase9::note(int index) const { return melodyNotes[melodyNo][index] - '1'; }

std::optional<int> Phase9::keyAt(Point point) const {
  for (int key = 0; key < std::ssize(keys); ++key) {
    if (keys[key].sprite->contains(point)) return key;
  }
  return std::nullopt;
}

void Phase9::Right_Key_Press_End(Point point) {
  if (++notesPlayed < roundLength) return;
  flyStar(point);
  once(0.5, &Phase9::addStar);
  if (game.currantStar == kHardStars) starIcon->setPicture("Star_red.png");
  setTouchOff();
  // Tested before the round grows, so roundLength never exceeds the melody. The delay of one
  // second lets addStar, due after half a second, run before the level ends.
  if (roundLength == std::ssize(melodyNotes[melodyNo])) return once(listenDelay, &Phase9::Game_Complete);
  ++roundLength;
  once(listenDelay, &Phase9::Listen);
}

void Phase9::Wrong_Key_Press_Begin(Point point) {
  audio().playEffect(randomBelow(2) == 1 ? "thats wrong.ogg" : "Oops.ogg");
  crossImageCreate(point, false);
  // The end comes ahead of the Listen that replayRound sets for one second. Until then
  // awaitingReplay_ keeps other keys from counting.
  if (game.currantStar >= kHardStars) once(0.5, &Phase9::Game_Complete);
  replayRound();
}

void Phase9::replayRound() {
  awaitingReplay_ = true;
  once(listenDelay, &Phase9::Listen);
}

void Phase9::releaseKeyOf(int finger) {
  for (int key = 0; key < std::ssize(keys); ++key) {
    // A key without a finger compares unequal to any id. If a second finger has taken over the
    // key, lifting the first leaves it pressed.
    if (keys[key].finger != finger) continue;
    keys[key].finger.reset();
    showKey(key, false);
  }
}

// A wrong key is answered as it goes down; a right one counts as it comes up.
void Phase9::touchesBegan(Touches touches) {
  const Touch& touch = touches.front();
  const auto key = keyAt(touch.position);
  if (key && !awaitingReplay_) {
    keys[*key].finger = touch.id;
    showKey(*key, true);
    Play_Sound(*key);
    if (*key != note(notesPlayed)) Wrong_Key_Press_Begin(touch.position);
  }
  // A cancelled touch leaves its mark in the set, so an old one is dropped in case the id returns.
  // The test comes after the key check, as a wrong key has just set awaitingReplay_.
  spentFingers_.erase(touch.id);
  if (awaitingReplay_) spentFingers_.insert(touch.id);
}

void Phase9::touchesEnded(Touches touches) {
  const Touch& touch = touches.front();
  releaseKeyOf(touch.id);
  const auto key = keyAt(touch.position);
  // The erase stands first so that the mark goes wherever the finger lifts. The key under the
  // lifting finger is the one judged: sliding from the right key to another replays the round,
  // while lifting beside the keys counts for nothing.
  if (spentFingers_.erase(touch.id) || !key || awaitingReplay_) return;
  *key == note(notesPlayed) ? Right_Key_Press_End(touch.position) : replayRound();
}

void Phase9::touchesCancelled(Touches touches) { releaseKeyOf(touches.front().id); }

}  // namespace marrowpine
