/*
 * Plays level 17, in which a voice says which part of a puppet to touch or not to touch. listen()
 * waits for a command and keeps it in part and forbidden; obey() and touchPart() act on these, so
 * listen() has to come first. earn() and reachDoNotCommand() repeat the two steps until a star
 * count or a do-not command is reached.
 */
#include <algorithm>
#include <map>
#include <set>

#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

constexpr const char* kPanel = "phase17_Count_And_insturctuins.png";
constexpr const char* kHand = "Indication Hand.png";
constexpr Point kBesideThePuppet{60, 400};

// Where a child sees a part: the middle of a picture, or this far from it.
struct Spot {
  const char* picture;
  Point offset{};
};
// The keys are the last words of the spoken file names, from which listen() cuts the part;
// touchPart() throws for a word that is not here.
const std::map<std::string, std::vector<Spot>> kSpots{
    {"eye", {{"phase17_Eye_L.png", {-20, 20}}, {"phase17_Eye_R.png", {24, 22}}}},
    {"ear", {{"phase17_Ear_L.png"}, {"phase17_Ear_R.png"}}},
    {"hair", {{"phase17_Hair.png", {40, -40}}, {"phase17_Hair.png", {-170, -90}}}},
    {"teeth", {{"phase17_Teeth.png"}}},
    {"nose", {{"phase17_Nose.png"}}},
    {"neck", {{"phase17_neck.png"}}},
    {"shoulder", {{"phase2_FullButton5.png"}, {"phase2_FullButton6.png"}}},
    {"elbow", {{"phase2_FullButton7.png"}, {"phase2_FullButton8.png"}}},
    {"wrist", {{"phase2_FullButton9.png"}, {"phase2_FullButton10.png"}}},
    {"ankle", {{"phase2_FullButton3.png"}, {"phase2_FullButton4.png"}}},
    {"knee", {{"phase2_FullButton1.png"}, {"phase2_FullButton2.png"}}},
};

class DoAsSaid : public GameTest {
 protected:
  // Ends in the step in which the next command is spoken.
  void listen() {
    std::string voice;
    const auto spoken = [&] {
      for (const std::string& file : heard()) {
        if (file.starts_with("jony says")) voice = file;
      }
      return !voice.empty();
    };
    // A do-not command stands for 9 seconds, so the limit lies just above that.
    if (!waitUntil(spoken, 9.1)) throw std::runtime_error("no command came");
    forbidden = voice.find(" don") != std::string::npos;
    // A name that ends in " nose.ogg" gives nose, which is what stands between the last blank and
    // the last dot.
    const std::size_t lastWord = voice.rfind(' ') + 1;
    part = voice.substr(lastWord, voice.rfind('.') - lastWord);
  }

  // Touches the places of a part in turn, from one command to the next.
  void touchPart() {
    const std::vector<Spot>& spots = kSpots.at(part);
    // The count starts at 0 and goes up with each touch, so eye goes left, right, then left again.
    const Spot& spot = spots[touched[part]++ % spots.size()];
    tap(find(spot.picture).centre() + spot.offset);
  }

  void obey() {
    // Waiting is the right answer here, and the next listen() does it.
    if (forbidden) return;
    wait(1.6);
    const int before = stars();
    touchPart();
    EXPECT_EQ(stars(), before + 1) << part;
  }

  void earn(int goal) {
    // Without the second condition, touches that earn nothing could keep this loop going for ever.
    while (stars() < goal && !HasFailure()) {
      listen();
      obey();
    }
  }

  void reachDoNotCommand() {
    // Returns with the do-not command still standing, for the caller to keep or break.
    for (listen(); !forbidden; listen()) obey();
  }

  std::string number() {
    const Rect panel = find(kPanel).box;
    // The number takes up the square at the panel's lower left corner, 78 on a side.
    return textIn({panel.x, panel.y, 78, 78});
  }

  Seen commandOnPanel() {
    const Point middle = find(kPanel).centre();
    for (const Seen& label : labels()) {
      // Told by its place, since the words change with the language and the number lies off the
      // middle.
      if (engine::distance(label.centre(), middle) < 5) return label;
    }
    throw std::runtime_error("no command on the panel");
  }

  std::string part;
  bool forbidden = false;
  std::map<std::string, std::size_t> touched;
};

TEST_F(DoAsSaid, AWrongTouchEndsTheLevelOnlyAfter29RightAnswers) {
  openLevel(17);
  wait(1.05);
  snapshot("level17-start");
  earn(18);
  listen();
  EXPECT_TRUE(shows("Time_Yellow.png"));
  obey();
  // If the command just obeyed was a do-not, no star came of it, so this makes up the nineteenth.
  earn(19);
  listen();
  EXPECT_TRUE(shows("Time_Red.png"));
  obey();
  earn(28);

  listen();
  tap(kBesideThePuppet);
  EXPECT_TRUE(shows("phase2_Wrong_sign.png"));
  // The wrong touch with 28 stars is forgiven, and the command can still be carried out.
  obey();
  earn(29);
  listen();
  tap(kBesideThePuppet);
  wait(1.4);
  EXPECT_FALSE(showsResult());
  expectLevelEnds(17, 29, 0.2);
}

TEST_F(DoAsSaid, EveryPartAnswersWhereItIsDrawnAndTheBonusIsPaidOnce) {
  openLevel(17);
  const int coins = savedCoins();
  earn(40);
  for (int command = 0; command < 2; ++command) {
    listen();
    if (forbidden) continue;
    wait(11.1);
    touchPart();
  }
  const auto allTried = [this] {
    return std::ranges::all_of(
        kSpots, [this](const auto& each) { return touched[each.first] >= each.second.size(); });
  };
  while (!allTried() && !HasFailure()) {
    listen();
    obey();
  }
  EXPECT_EQ(savedCoins(), coins + 5);
}

TEST_F(DoAsSaid, AMissedPartIsPointedAtUntilItIsTouchedAndEarnsNothing) {
  openLevel(17);
  std::set<std::string> missed;
  while (missed.size() < kSpots.size()) {
    listen();
    ASSERT_FALSE(forbidden) << "before the first right answer in time";
    const bool isNew = missed.insert(part).second;
    wait(2.1);
    EXPECT_EQ(number(), "10");
    if (isNew && part == "neck") snapshot("level17-play");
    wait(8.8);
    ASSERT_FALSE(shows(kHand));
    wait(0.6);
    EXPECT_THAT(heard(), ElementsAre(AllOf(HasSubstr("jony said"), HasSubstr(part))));
    if (isNew) snapshot("level17-missed-" + part);
    // A touch elsewhere leaves the pointing hand; the touch on the part takes it away.
    tap(kBesideThePuppet);
    EXPECT_TRUE(shows(kHand));
    touchPart();
    ASSERT_FALSE(shows(kHand)) << part;
  }
  EXPECT_EQ(stars(), 0);
}

TEST_F(DoAsSaid, ADoNotCommandIsKeptByWaitingAndBrokenByAnyTouch) {
  openLevel(17);
  reachDoNotCommand();
  const int before = stars();
  const long start = stepsRun();
  wait(6.5);
  EXPECT_EQ(number(), "6");
  listen();
  EXPECT_NEAR(stepsRun() - start, 9 * 60, 2);
  EXPECT_EQ(stars(), before);
  wait(0.3);
  EXPECT_EQ(clock(), 100) << "the clock of the command before runs on";

  obey();
  reachDoNotCommand();
  const int kept = stars();
  wait(1.6);
  // Counted from the first touch: the next command comes 3 seconds after it, and the second touch,
  // a second later, does not put that off.
  const long broken = stepsRun();
  for (int touch = 0; touch < 2; ++touch) {
    touchPart();
    EXPECT_THAT(heard(), ElementsAre(AllOf(HasSubstr("jony said don't"), HasSubstr(part))));
    wait(1);
  }
  listen();
  EXPECT_NEAR(stepsRun() - broken, 3 * 60, 2);
  EXPECT_EQ(stars(), kept);
}

TEST_F(DoAsSaid, TheHintPointsTheLightsSwitchAndTouchesFollowTheViewScale) {
  openLevel(17);
  askForHint();
  listen();
  wait(2.5);
  EXPECT_TRUE(shows(kHand));
  snapshot("level17-hint");
  wait(2.6);
  EXPECT_FALSE(shows(kHand));

  tap(Point{850, 610});
  tap(Point{160, 620});
  EXPECT_EQ(all("phase17_Lights_off.png").size(), 2u);
  // Two taps put out two lights; this third one brings one of them back.
  tap(Point{160, 620});
  EXPECT_EQ(all("phase17_Lights.png").size(), 1u);

  scale("70");
  wait(0.6);
  touchPart();
  EXPECT_EQ(stars(), 1);
}

TEST_F(DoAsSaid, TheCommandsFitBesideTheNumberInEveryLanguage) {
  openLevel(17);
  set("IsLocalAppLanguage", true);
  // Russian and Japanese come last, since the smaller type that they choose stays.
  for (const int language : {0, 1, 2, 3, 5, 7, 8, 9, 10, 4, 6}) {
    set("MyLanguageCode", language);
    std::set<std::string> read;
    // Each of the 11 parts has a command to touch it and one not to, hence 22 different texts.
    while (read.size() < 2 * kSpots.size() && !HasFailure()) {
      listen();
      wait(1.6);
      const Seen words = commandOnPanel();
      read.insert(*words.text);
      EXPECT_LE(words.box.width, 714) << *words.text;
      EXPECT_LE(words.box.height, 78) << *words.text;
      if (!forbidden) touchPart();
    }
  }
}

}  // namespace
}  // namespace marrowpine::testing
