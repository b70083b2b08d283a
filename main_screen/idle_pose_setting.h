// The viewer's idle pose as the player sets it in More: on until turned off, kept in the
// preferences and flushed at each change; and whether a run lets it show at all: never where the
// system asks for less motion or the settings switch it off, and in a run a script drives only
// when the settings ask for it.
#pragma once

#include <string>

#include "engine/host.h"
#include "engine/services.h"
#include "engine/settings.h"

namespace main_screen {

class IdlePoseSetting {
 public:
  static constexpr const char* KEY_IDLE_POSE_IS_ON = "idle_pose_is_on";

  void Attach(engine::PreferenceStore& prefs) { prefs_ = &prefs; }

  bool IsOn() const { return prefs_->GetInt(KEY_IDLE_POSE_IS_ON, 1) == 1; }
  void Toggle();
  // What the option's button says.
  std::string Label() const { return IsOn() ? "Idle pose : On" : "Idle pose : Off"; }
  // Where the system asks for less motion the pose never shows: there is nothing to choose.
  static bool Offered(const engine::Host& host) { return !host.reducedMotion; }
  // Whether the pose shows in a run of `settings` on `host`, with the option as it is set.
  bool Allowed(const engine::Settings& settings, const engine::Host& host) const;

 private:
  engine::PreferenceStore* prefs_ = nullptr;
};

}  // namespace main_screen
