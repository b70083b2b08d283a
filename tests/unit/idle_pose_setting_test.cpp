// The idle pose's option on its own, over the test preferences, with no main screen around it:
// on until turned off, each turn stored and flushed, and the run's say over whether it shows.
#include <gtest/gtest.h>

#include "main_screen/idle_pose_setting.h"
#include "platform/test/test_services.h"

namespace {

using engine::IdlePoseMode;
using main_screen::IdlePoseSetting;

TEST(IdlePoseSetting, OnUntilTurnedOffAndEachTurnIsStoredAndFlushed) {
  testing_services::MemoryPrefs prefs;
  IdlePoseSetting option;
  option.Attach(prefs);
  EXPECT_TRUE(option.IsOn());
  EXPECT_EQ(option.Label(), "Idle pose : On");
  option.Toggle();
  EXPECT_EQ(prefs.GetInt(IdlePoseSetting::KEY_IDLE_POSE_IS_ON, 0), -1);
  EXPECT_EQ(option.Label(), "Idle pose : Off");
  option.Toggle();
  EXPECT_EQ(prefs.GetInt(IdlePoseSetting::KEY_IDLE_POSE_IS_ON, 0), 1);
  EXPECT_EQ(prefs.saves, 2);
}

TEST(IdlePoseSetting, ShowsOnlyWhereTheSettingsTheSystemAndTheOptionLetIt) {
  const struct {
    IdlePoseMode mode;
    engine::Host host;
    int option;
    bool allowed;
  } cases[] = {
      {IdlePoseMode::Auto, {}, 1, true},
      {IdlePoseMode::Auto, {}, -1, false},
      {IdlePoseMode::Auto, {.automated = true}, 1, false},
      {IdlePoseMode::On, {.automated = true}, 1, true},
      {IdlePoseMode::On, {.reducedMotion = true}, 1, false},
      {IdlePoseMode::Off, {}, 1, false},
  };
  for (const auto& c : cases) {
    testing_services::MemoryPrefs prefs;
    prefs.SetInt(IdlePoseSetting::KEY_IDLE_POSE_IS_ON, c.option);
    IdlePoseSetting option;
    option.Attach(prefs);
    engine::Settings settings;
    settings.idlePose = c.mode;
    EXPECT_EQ(option.Allowed(settings, c.host), c.allowed)
        << static_cast<int>(c.mode) << " automated " << c.host.automated << " reduced "
        << c.host.reducedMotion << " option " << c.option;
    EXPECT_EQ(IdlePoseSetting::Offered(c.host), !c.host.reducedMotion);
  }
}

}  // namespace
