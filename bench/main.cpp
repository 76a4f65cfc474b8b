// Plays every screen at random and prints a Markdown table of what it costs against the budgets; a figure
// over its budget is marked with "!". Arguments choose screens by name: marrowpine-bench level5 minigame2.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <numeric>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "tests/support/RandomPlayer.h"
#include "tests/support/Screens.h"

namespace marrowpine::testing {
namespace {

using engine::format;
using Times = std::vector<double>;

constexpr int kMinute = 60 * engine::kStepsPerSecond;
constexpr int kDrawnSteps = kMinute / 3;

// In milliseconds, but for the growth.
constexpr double kStepBudget = 0.5;
constexpr double kPhysicsStepBudget = 2;
constexpr double kFrameBudget = 16.7;
constexpr double kChangeBudget = 100;
constexpr double kGrowthBudget = 1.2;

double millisecondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(Times times, double share) {
  std::ranges::sort(times);
  return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
}

std::string against(double budget, const char* pattern, double figure) {
  return format(pattern, figure) + (figure > budget ? " !" : "");
}

// Keeps a random child on one screen: when a play ends or leaves it, another begins in the same game.
class Visit {
 public:
  // With `drawn`, each play's first frame is drawn here, unmeasured: it belongs to the change of screen.
  Visit(const ScreenRoute& route, bool drawn) : route_(route), drawn_(drawn) { begin(); }

  Player player;
  int plays = 0;

  // The time of the next step of play and of `after` it. A step that leaves the screen is no step of play.
  double measureStep(void (Harness::*after)()) {
    for (;;) {
      if (player.showsResult() || player.shows("GameOver_Score.png")) begin();
      child_.act(RandomPlayer::Mood::Playful);
      player.takeSounds();
      const double time = millisecondsFor([&] {
        player.step();
        (player.*after)();
      });
      if (player.screen() == screen_ && !engine::director().changingScene()) return time;
      begin();
    }
  }

 private:
  void begin() {
    child_.calmDown();
    if (plays++ > 0) player.backToMainScreen();
    route_.open(player);
    screen_ = player.screen();
    if (drawn_) player.drawFrame();
  }

  const ScreenRoute& route_;
  bool drawn_;
  RandomPlayer child_{player, 1};
  std::string screen_;
};

// The longest of the frames from the step that builds the screen until any transition is over.
double longestFrameOfChange(const ScreenRoute& route) {
  Player player;
  player.step();
  player.drawFrame();
  std::string shown = player.screen();
  int framesToWatch = 0;
  double longest = 0;
  player.aroundStep = [&](const std::function<void()>& step) {
    const double stepMilliseconds = millisecondsFor(step);
    if (const std::string screen = player.screen(); screen != shown) {
      shown = screen;
      framesToWatch = 40;
      longest = 0;
    }
    if (framesToWatch-- > 0)
      longest = std::max(longest, stepMilliseconds + millisecondsFor([&] { player.drawFrame(); }));
  };
  route.open(player);
  player.wait(1);
  return longest;
}

Times drawnFrames(const ScreenRoute& route) {
  Visit visit(route, true);
  Times frames;
  while (frames.size() < kDrawnSteps) frames.push_back(visit.measureStep(&Harness::drawFrame));
  return frames;
}

void printRow(const ScreenRoute& route) {
  const double change = longestFrameOfChange(route);
  const double frame = percentile(drawnFrames(route), 0.99);

  Visit visit(route, false);
  Times steps;
  int nodes = 0;
  int bodies = 0;
  while (steps.size() < 10 * kMinute) {
    steps.push_back(visit.measureStep(&Harness::buildFrame));
    nodes = std::max(nodes, visit.player.liveNodes());
    bodies = std::max(bodies, visit.player.liveBodies());
  }
  const double growth = percentile({steps.end() - kMinute, steps.end()}, 0.5) /
                        percentile({steps.begin(), steps.begin() + kMinute}, 0.5);

  std::cout << format("| %s | %s | %s | %s | %s | %d | %d | %d |", route.name,
                      against(bodies > 0 ? kPhysicsStepBudget : kStepBudget, "%.3f", percentile(steps, 0.99)),
                      against(kFrameBudget, "%.1f", frame), against(kChangeBudget, "%.0f", change),
                      against(kGrowthBudget, "%.2f", growth), visit.plays, nodes, bodies)
            << std::endl;
}

}  // namespace
}  // namespace marrowpine::testing

int main(int count, char** arguments) {
  using namespace marrowpine::testing;
  const Names chosen(arguments + 1, arguments + count);
  Names known;
  const std::vector<ScreenRoute> routes = allScreens();
  for (const ScreenRoute& route : routes) known.push_back(route.name);
  if (std::ranges::count(chosen, "-h") + std::ranges::count(chosen, "--help") > 0) {
    std::cout
        << "Usage: marrowpine-bench [SCREEN]...\n"
        << "Plays each screen at random for ten minutes, or only the SCREENs named, and prints a Markdown\n"
        << "table of what a step, a frame and a change of screen cost; \"!\" marks a figure over its "
           "budget.\n\n"
        << "Screens:";
    for (const std::string& name : known) std::cout << ' ' << name;
    std::cout << '\n';
    return EXIT_SUCCESS;
  }
  for (const std::string& name : chosen) {
    if (std::ranges::count(known, name) == 0) {
      std::cerr << "marrowpine-bench: there is no screen '" << name << "'; --help lists them\n";
      return EXIT_FAILURE;
    }
  }
  std::cout
      << "| screen | step, ms | frame, ms | change, ms | minute 10 : 1 | plays | most nodes | most bodies |\n"
      << "|---|--:|--:|--:|--:|--:|--:|--:|\n"
      << engine::format("| *budget* | %.1f (physics %.0f) | %.1f | %.0f | %.1f | | | |\n", kStepBudget,
                        kPhysicsStepBudget, kFrameBudget, kChangeBudget, kGrowthBudget);
  for (const ScreenRoute& route : routes) {
    if (chosen.empty() || std::ranges::count(chosen, route.name) > 0) printRow(route);
  }
}
