/*
 * Plays level 9, where the game plays a melody on eight keys and the child repeats it. The melody
 * is worked out from the pitch of the sounds and written as digits, which are then used to find
 * and tap the keys. listen() has to be called before the game starts playing and returns when the
 * child may play, so the tests alternate between listening and tapping.
 */
#include <set>

#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

class Phase9Test : public GameTest {
 protected:
  // The keys, as digits, that sound until the child may play; told apart by ear.
  std::string listen() {
    const std::vector<long> kScale = {0, 2, 4, 5, 7, 9, 11, 12};
    std::string played;
    // Drops earlier sounds, so that keys tapped by the test are not taken for part of the melody.
    takeSounds();
    const auto yourTurn = [&] {
      for (const Sound& sound : takeSounds()) {
        if (sound.file == "hey its your turn.ogg") return true;
        if (sound.file != "Piano2.ogg") continue;
        // Turns pitch into semitones and those into a place in the scale: 1.5 gives 12 *
        // log2(1.5), about 7, the fifth entry, so '5'. A pitch outside the scale gives '9', which
        // matches no key.
        played +=
            '1' + (std::ranges::find(kScale, std::lround(12 * std::log2(sound.pitch))) - kScale.begin());
      }
      return false;
    };
    EXPECT_TRUE(waitUntil(yourTurn, 15));
    wait(0.5);
    EXPECT_FALSE(shows("Phase9_Key_?_2.png"));
    return played;
  }
  Point key(char digit) { return find(std::string("Phase9_Key_") + digit + "_?.png").centre(); }
  std::string echo() {
    const std::string played = listen();
    for (const char digit : played) tap(key(digit));
    return played;
  }
};

TEST_F(Phase9Test, EchoingWinsAllThirtyRoundsOfEachMelody) {
  std::set<std::string> melodies;
  for (; melodies.size() < 3 && options.seed < 30; ++options.seed) {
    restart();
    openLevel(9);
    EXPECT_EQ(music(), std::nullopt);
    if (melodies.size() == 1) scale("80");
    std::string melody;
    for (std::size_t round = 1; round <= 30; ++round) {
      melody = echo();
      ASSERT_EQ(melody.size(), round);
      EXPECT_EQ(shows("Star_red.png"), round >= 12);
    }
    melodies.insert(melody);
    expectLevelEnds(9, 30, 1.1);
  }
  // The set is sorted, so the order in which the seeds bring the melodies does not matter.
  EXPECT_THAT(melodies, ElementsAre("115566332244887734556287114435", "124887733561827366445581722635",
                                    "175663824411877823455667122833"));
}

TEST_F(Phase9Test, HoweverAKeyIsGotWrongTheSameRoundIsPlayedOnceMore) {
  // The melodies begin with key 1, so 3 is wrong as the first key of either round. The ways differ
  // in how the key is pressed: briefly, for long, without letting go, by sliding off or onto the
  // right key, and with a second finger.
  const std::function<void()> kMistakes[] = {
      [this] { tap(key('3')); },
      [this] { drag(key('3'), key('3'), 70); },
      [this] { down(0, key('3')), step(); },
      [this] { drag(key('1'), key('3')); },
      [this] { drag(key('3'), key('1')); },
      [this] { down(1, key('4')), tap(key('3')), tap(key('1')), up(1, key('4')); },
  };
  openLevel(9);
  for (int round = 1; round <= 2; ++round) {
    const std::string played = listen();
    for (const auto& mistake : kMistakes) {
      mistake();
      EXPECT_EQ(listen(), played);
      // Lifts the finger that the third mistake leaves down.
      up(0, key('3'));
      // listen() has just heard the repeat; the silence shows that there is no second one.
      wait(3);
      EXPECT_THAT(heard(), IsEmpty());
      EXPECT_EQ(stars(), round - 1);
    }
    for (const char digit : played) tap(key(digit));
  }
}

TEST_F(Phase9Test, AWrongKeyEndsTheLevelFromElevenStars) {
  openLevel(9);
  for (int round = 1; round <= 10; ++round) echo();
  wait(2.85);
  snapshot("level9-play");
  listen();
  // At ten stars a wrong key merely repeats the round; echoing it earns the eleventh, after which
  // the same mistake ends the level.
  tap(key('8'));
  EXPECT_EQ(echo().size(), 11u);
  listen();
  snapshot("level9-turn");
  down(0, key('1'));
  cancel(0);
  step();
  EXPECT_FALSE(shows("Phase9_Key_?_2.png"));
  tap(key('8'));
  expectLevelEnds(9, 11, 0.5);
}

TEST_F(Phase9Test, TheHintPressesTheFirstKeyAndThenTheFirstRoundBegins) {
  openLevel(9);
  askForHint();
  wait(2.6);
  snapshot("level9-hint");
  EXPECT_TRUE(shows("Phase9_Key_1_2.png"));
  EXPECT_LT(distance(find("Indication Hand.png").centre(), {130, 285}), 0.1);
  EXPECT_EQ(listen(), "1");
}

}  // namespace
}  // namespace marrowpine::testing
