/*
 * Writes particle files as property lists from a map of numbers, runs them on the stage and checks
 * how many particles live, where they are drawn and which files are refused. A step lasts a
 * sixtieth of a second, so a rate of 60 gives one particle a step. Counts come from the draw list
 * without rendering; boxes and colours come from rendered pixels.
 */
#include "engine/scene/ParticleSystem.h"

#include <map>

#include "tests/support/DrawingFixture.h"

namespace engine {
namespace {

using marrowpine::testing::Names;

class ParticleSystemTest : public DrawingFixture {
 protected:
  // At (100, 100); its particles are squares of 10 points unless the numbers say otherwise.
  Ref<ParticleSystem> emitter(std::map<std::string, double> numbers, std::string entries = "",
                              const std::string& file = "effect.plist",
                              const std::string& picture = "speck.png") {
    numbers.try_emplace("startSize", 10);
    for (const auto& [key, value] : numbers)
      entries += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
    writePicture("speck.png", {"w"}, 4);
    writeAsset(file, "<plist><dict><key>picture</key><string>" + picture + "</string>" + entries +
                         "</dict></plist>");
    return stage->add(ParticleSystem::create(file), {100, 100});
  }

  // Counts four vertices a particle in the first batch of the list, so nothing else that draws may
  // be on the stage. An empty list stands for no particles.
  std::size_t particlesAfter(int steps) {
    step(steps);
    director().draw(list);
    return list.batches().empty() ? 0 : list.batches()[0].count / 4;
  }
};

TEST_F(ParticleSystemTest, ABurstEndsAndRemovesItself) {
  const auto burst = emitter({{"rate", 100}, {"duration", 0.2}, {"life", 0.5}});
  EXPECT_FALSE(burst->finished());
  // 0.2 s at 100 a second make 20, all still alive after 20 steps. The last are born by 0.2 s and
  // gone by 0.7 s, and 45 steps are 0.75 s.
  EXPECT_EQ(particlesAfter(20), 20u);
  EXPECT_EQ(burst->appearance().picture, "effect.plist");
  EXPECT_EQ(particlesAfter(25), 0u);
  EXPECT_TRUE(burst->finished());
  EXPECT_FALSE(burst->appearance().picture);

  burst->removeWhenFinished();
  step();
  EXPECT_EQ(burst->parent(), nullptr);
}

TEST_F(ParticleSystemTest, AnEndlessOneKeepsItsCapacityAndStopEndsOnlyTheEmission) {
  const auto smoke = emitter({{"rate", 60}, {"capacity", 25}, {"life", 1}});
  // 60 a second that live for 1 s would make 60; the capacity holds them at 25.
  EXPECT_EQ(particlesAfter(600), 25u);
  smoke->stopEmitting();
  EXPECT_GE(particlesAfter(1), 24u);
  EXPECT_EQ(particlesAfter(61), 0u);
  EXPECT_TRUE(smoke->finished());
}

TEST_F(ParticleSystemTest, AMovingEmitterLeavesAnUnbrokenTrailButNoneAcrossAJump) {
  // Six particles are born each step, so a move of 50 points sets them about 8.3 apart, less than
  // their size of 10. The last move, of 200 points, counts as a jump and leaves 205 to 395 black.
  const auto pen = emitter({{"rate", 360}, {"life", 3}});
  for (const int x : {100, 150, 200, 400}) {
    pen->setPosition({x, 100});
    step();
  }
  EXPECT_EQ(drawnBox(), (Rect{95, 95, 310, 10}));
  for (int x = 95; x < 405; ++x) ASSERT_EQ(at(x, 100), x < 205 || x >= 395 ? kWhite : kBlack) << x;
}

TEST_F(ParticleSystemTest, AParticleFliesFallsGrowsAndFadesAndTheEmitterScalesIt) {
  const auto one =
      emitter({{"capacity", 1},
               {"rate", 60},
               {"life", 2},
               {"angle", 90},
               {"speed", 80},
               {"gravityX", 100},
               {"endSize", 30},
               {"endOpacity", 0},
               {"fadeFrom", 1.0 / 3}},
              "<key>colours</key><array><string>#ff8000</string></array><key>additive</key><true/>");
  // The first step makes the particle and 60 more age it by 1 s, half its life. It has risen 80
  // and drifted 100 / 2 = 50, to (150, 180), and its side is halfway from 10 to 30.
  step(61);
  EXPECT_EQ(drawnBox(), (Rect{140, 170, 20, 20}));
  one->setScale(2);
  EXPECT_EQ(drawnBox(), (Rect{180, 240, 40, 40}));
  stage->addSprite("speck.png", {200, 260}, -1)->setColour(kPureBlue);
  draw();
  // Fading starts at a third of the life, so at half of it a quarter of the fade is done: 255 x
  // 0.75 = 191 and 128 x 0.75 = 96, added to the blue.
  EXPECT_THAT(at(200, 260), IsAbout(191, 96, 255));
}

// Without a rate the capacity is spread over one life: 5e9 is cut to 2000, which gives 2000 / 60 =
// 33 in the first step, or 200 / 60 = 3 with a life of 10 s. Without a capacity a file gets 100.
TEST_F(ParticleSystemTest, AFileAsksForNoMoreThanTheGameCanBear) {
  // What the file says, and the particles alive after one step.
  const std::vector<std::pair<std::map<std::string, double>, std::size_t>> kFiles = {
      {{{"capacity", 5e9}}, 2000 / 60}, {{{"capacity", 2e9}, {"life", 10}}, 200 / 60},
      {{{"rate", 1e12}}, 100},          {{{"capacity", 1e12}, {"rate", 1e12}}, 2000},
      {{{"capacity", -1e12}}, 0},       {{{"rate", -5}}, 0},
  };
  for (std::size_t file = 0; file < kFiles.size(); ++file) {
    const auto& [numbers, alive] = kFiles[file];
    const auto effect = emitter(numbers, "", "effect" + std::to_string(file) + ".plist");
    EXPECT_EQ(particlesAfter(1), alive) << file;
    effect->removeFromParent();
  }

  writeAsset("broken.plist", "<plist><dict><key>rate</key>");
  stage->add(ParticleSystem::create("broken.plist"), {100, 100});
  EXPECT_EQ(particlesAfter(1), 0u);
  EXPECT_THAT(std::exchange(missing, {}), ::testing::ElementsAre("broken.plist"));
}

// The spread counts by its magnitude: 500 + 13 = 513 is over 512, as 19 + 1.5 is over 20. The
// larger of start and end size sets the area: 2000 x 39 x 39 = 3,042,000 stays under 4 x 1024 x
// 768 = 3,145,728, and 2000 x 40 x 40 = 3,200,000 does not.
TEST_F(ParticleSystemTest, AFileWhoseParticlesGrowLiveOrCoverMoreThanTheGameCouldUseIsMissing) {
  // What the file says, and whether it is read. Four windows' worth are 12 particles of 512 points.
  const std::vector<std::pair<std::map<std::string, double>, bool>> kFiles = {
      {{{"capacity", 1}, {"startSize", 512}}, true},
      {{{"capacity", 1}, {"startSize", 500}, {"startSizeSpread", -13}}, false},
      {{{"capacity", 1}, {"endSize", 513}}, false},
      {{{"capacity", 1}, {"startSize", -513}}, false},
      {{{"life", 20}}, true},
      {{{"life", 19}, {"lifeSpread", -1.5}}, false},
      {{{"life", 1e39}}, false},
      {{{"capacity", 12}, {"startSize", 512}}, true},
      {{{"capacity", 13}, {"startSize", 512}}, false},
      {{{"capacity", 12}, {"startSize", 10}, {"endSize", 512}}, true},
      {{{"capacity", 2000}, {"startSize", 39}}, true},
      {{{"capacity", 2000}, {"startSize", 40}}, false},
  };
  for (std::size_t file = 0; file < kFiles.size(); ++file) {
    const auto& [numbers, read] = kFiles[file];
    const std::string name = "sized" + std::to_string(file) + ".plist";
    const auto effect = emitter(numbers, "<key>rate</key><real>60</real>", name);
    EXPECT_EQ(particlesAfter(1), read ? 1u : 0u) << file;
    EXPECT_EQ(std::exchange(missing, {}), read ? Names{} : Names{name}) << file;
    effect->removeFromParent();
  }

  // A picture twice as tall as wide makes each particle cover twice as much.
  writePicture("tall.png", {"w", "w"}, 4);
  // At 512 x 1024 each, six particles fill four windows exactly and seven are too many.
  for (const int capacity : {6, 7}) {
    const std::string name = "tall" + std::to_string(capacity) + ".plist";
    const auto effect =
        emitter({{"capacity", capacity}, {"startSize", 512}, {"rate", 60}}, "", name, "tall.png");
    EXPECT_EQ(particlesAfter(1), capacity == 6 ? 1u : 0u);
    EXPECT_EQ(std::exchange(missing, {}), capacity == 6 ? Names{} : Names{name});
    effect->removeFromParent();
  }
}

}  // namespace
}  // namespace engine
