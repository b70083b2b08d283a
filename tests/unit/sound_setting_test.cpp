// The sound setting on its own, over the test preferences and audio, with no main screen around
// it: on until turned off, each turn stored and flushed, the one-shots silent while off.
#include <gtest/gtest.h>

#include "engine/audio_source.h"
#include "main_screen/sound_setting.h"
#include "scene_helpers.h"

namespace {

using testing_services::OneShot;

struct SoundSettingTest : ::testing::Test {
  test_helpers::RootScene scene;
  testing_services::TestEngine& te = scene.te;
  main_screen::SoundSetting sound;

  SoundSettingTest() { sound.Attach(te.prefs, scene.root->AddComponent<engine::AudioSource>()); }
};

TEST_F(SoundSettingTest, OnUntilTurnedOffAndEachTurnIsStoredAndFlushed) {
  EXPECT_TRUE(sound.IsOn());
  EXPECT_EQ(sound.Label(), "Sound : On");
  sound.PlayClick();
  sound.PlaySuccess();
  EXPECT_EQ(te.audio.played, (std::vector<OneShot>{{"click", 0.25f}, {"success", 0.25f}}));

  sound.Toggle();
  EXPECT_EQ(te.prefs.GetInt("sound_is_on", 0), -1);
  EXPECT_EQ(te.prefs.saves, 1);
  EXPECT_EQ(sound.Label(), "Sound : Off");
  te.audio.played.clear();
  sound.PlayClick();
  sound.PlaySuccess();
  EXPECT_TRUE(te.audio.played.empty());

  sound.Toggle();
  EXPECT_EQ(te.prefs.GetInt("sound_is_on", 0), 1);
  EXPECT_EQ(te.prefs.saves, 2);
}

}  // namespace
