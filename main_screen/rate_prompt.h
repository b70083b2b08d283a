// The main screen's start counter and the rate prompt it brings: due on every REVIEW_FREQ-th
// start until the player has pressed Rate us; both kept in the preferences and flushed at each
// change.
#pragma once

#include "engine/services.h"

namespace main_screen {

class RatePrompt {
 public:
  static constexpr int REVIEW_FREQ = 3;
  static constexpr const char* KEY_PLAY_COUNT = "play_count";
  static constexpr const char* KEY_ALREADY_REVIEWED = "already_reviewed";

  void Attach(engine::PreferenceStore& prefs) { prefs_ = &prefs; }

  // Counts this start in the stored count (flushed) and returns the new count.
  int IncrementPlayCount();
  // Counts this start, also once the player has rated; whether the prompt is due at it.
  bool CountStartAndIsDue();
  // Rate us was pressed: the prompt is never due again.
  void MarkReviewed();

 private:
  engine::PreferenceStore* prefs_ = nullptr;
};

}  // namespace main_screen
