/*
 * Flips the stored option and decides whether a run shows the pose, asking settings and host
 * before the player's choice.
 */
#include "main_screen/idle_pose_setting.h"

namespace main_screen {

void IdlePoseSetting::Toggle() {
  // Off is stored as -1 because a missing key reads as 1, which is on.
  prefs_->SetInt(KEY_IDLE_POSE_IS_ON, IsOn() ? -1 : 1);
  prefs_->Save();
}

bool IdlePoseSetting::Allowed(const engine::Settings& settings, const engine::Host& host) const {
  if (settings.idlePose == engine::IdlePoseMode::Off || !Offered(host)) return false;
  if (settings.idlePose == engine::IdlePoseMode::Auto && host.automated) return false;
  return IsOn();
}

}  // namespace main_screen
