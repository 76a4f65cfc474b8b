/*
 * Drives the audio front end against a record instead of a device, and looks up by id how each
 * voice stands after music and effects have been started, paused, turned down and stopped.
 */
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorders.h"

namespace engine {
namespace {

using AudioTest = EngineFixture;

TEST_F(AudioTest, PauseHoldsOnlyTheEffectsThenPlayingAndVolumesApplyAtOnce) {
  marrowpine::testing::SoundRecord record;
  Audio sound(recordInto(record));
  const auto playing = [&](EffectId id) { return record.playing.at(static_cast<unsigned>(id)); };
  sound.playMusic("MAIN SCREEN.ogg");
  sound.playMusic("LEVEL SCREEN.ogg");
  const EffectId before = sound.playEffect("Oops.ogg");
  sound.pauseAllEffects();
  const EffectId after = sound.playEffect("Oops.ogg");
  sound.setEffectsVolume(0);
  EXPECT_TRUE(playing(before).paused);
  EXPECT_FALSE(playing(after).paused);
  EXPECT_EQ(playing(before).request.volume, 0);

  sound.stopAllEffects();
  // This effect is already gone with the others; stopping it again must leave the music as the one
  // voice in the record.
  sound.stopEffect(before);
  ASSERT_EQ(record.playing.size(), 1u);
  const auto& music = record.playing.begin()->second;
  EXPECT_EQ(music.request.file, "LEVEL SCREEN.ogg");
  EXPECT_EQ(music.request.volume, 1);
  EXPECT_FALSE(music.paused);
}

}  // namespace
}  // namespace engine
