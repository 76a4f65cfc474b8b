// The fixture of the engine's own tests: an engine on the real assets, with an empty layer on stage.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/Assets.h"
#include "tests/support/Harness.h"

namespace engine {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() {
    setMissingListener([this](const std::string& what) { missing.push_back(what); });
    director().replaceScene(Scene::holding(stage));
  }
  ~EngineFixture() override {
    setMissingListener({});
    EXPECT_THAT(missing, ::testing::IsEmpty());
  }

  void step(int count = 1) {
    for (int done = 0; done < count; ++done) engine.step();
  }

  // A test that expects entries clears them.
  std::vector<std::string> missing;
  marrowpine::testing::TemporaryFolder dataFolder;
  Engine engine{{.assetFolder = marrowpine::testing::builtAssetFolder(), .dataFolder = dataFolder.path()}};
  Ref<Layer> stage = Layer::create();
};

}  // namespace engine
