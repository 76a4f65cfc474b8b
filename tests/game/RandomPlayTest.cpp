// Random play from every screen. For a longer run or to repeat a failure, set MARROWPINE_RANDOM_STEPS (for
// each screen) and MARROWPINE_RANDOM_SEED (the first seed; each bout takes the next).
#include <iostream>

#include "engine/platform/Log.h"
#include "tests/support/GameTest.h"
#include "tests/support/RandomPlayer.h"
#include "tests/support/Screens.h"

namespace marrowpine::testing {

// Found by GoogleTest when it names a failing case.
void PrintTo(const ScreenRoute& route, std::ostream* out) { *out << route.name; }

namespace {

using Mood = RandomPlayer::Mood;

constexpr int kBoutSteps = 6000;
constexpr int kStepsAfterLeaving = 900;

long fromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value ? std::atol(value) : fallback;
}

// Plays one bout from an empty settings file, and gives an account of what was seen and heard.
std::string playBout(const ScreenRoute& route, unsigned seed, long& steps) {
  Player player({.seed = seed, .locale = std::array{"en", "hi", "ja", "ru", "it"}[seed % 5]});
  player.set("TotalCoins", std::array{0, 99, 250}[seed % 3]);
  route.open(player);
  const std::string start = player.screen();
  RandomPlayer child(player, seed);
  // Some bouts get deep into the game before the trouble starts.
  const int wildFrom = seed % 2 == 0 ? 0 : static_cast<int>(seed * 997 % kBoutSteps);
  std::string account;
  for (int step = 0, away = 0; step < kBoutSteps && away < kStepsAfterLeaving; ++step, ++steps) {
    child.act(step < wildFrom ? Mood::Playful : Mood::Wild);
    player.step();
    away = player.screen() == start ? 0 : away + 1;
    if (step % 30 != 0) continue;
    player.buildFrame();
    EXPECT_GE(std::stoi(player.value("TotalCoins").value()), 0);
    for (const std::string& sound : player.heard()) account += sound;
    for (const Seen& seen : player.look()) {
      EXPECT_TRUE(std::isfinite(seen.box.x + seen.box.y + seen.box.width + seen.rotation)) << seen.picture;
      account += std::to_string(std::hash<float>{}(seen.box.x + seen.box.y) % 10);
    }
  }
  child.calmDown();
  EXPECT_TRUE(player.backToMainScreen()) << "stuck on " << player.screen();
  EXPECT_THAT(player.loopingEffects(), IsEmpty());
  EXPECT_THAT(player.takeMissing(), IsEmpty());
  player.restart();
  EXPECT_EQ(player.liveNodes(), 0);
  EXPECT_EQ(player.liveBodies(), 0);
  return account;
}

class RandomPlayTest : public ::testing::TestWithParam<ScreenRoute> {};

TEST_P(RandomPlayTest, NothingBreaksAndTheSameSeedGivesTheSamePlay) {
  const long wanted = fromEnvironment("MARROWPINE_RANDOM_STEPS", 10000);
  const auto firstSeed = static_cast<unsigned>(fromEnvironment("MARROWPINE_RANDOM_SEED", 1));
  long steps = 0;
  for (unsigned seed = firstSeed; steps < wanted && !HasFailure(); ++seed) {
    // Said beforehand, since a crash leaves no time to.
    std::cout << GetParam().name << ": seed " << seed << std::endl;
    const std::string account = playBout(GetParam(), seed, steps);
    if (long again = 0; seed == firstSeed) {
      EXPECT_TRUE(playBout(GetParam(), seed, again) == account) << "the same seed played differently";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlayTest, ::testing::ValuesIn(allScreens()),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace marrowpine::testing
