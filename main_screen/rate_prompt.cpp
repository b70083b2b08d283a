#include "main_screen/rate_prompt.h"

#include <climits>

namespace main_screen {

int RatePrompt::IncrementPlayCount() {
  const int stored = prefs_->GetInt(KEY_PLAY_COUNT, 0);
  // A count at the integer limit stays there: wrapping round would be undefined, and INT_MAX is
  // no multiple of REVIEW_FREQ, so it never brings the prompt on every start either.
  const int count = stored == INT_MAX ? stored : stored + 1;
  prefs_->SetInt(KEY_PLAY_COUNT, count);
  prefs_->Save();
  return count;
}

bool RatePrompt::CountStartAndIsDue() {
  // Counted and flushed first, on every start.
  const int count = IncrementPlayCount();
  const bool reviewed = prefs_->GetInt(KEY_ALREADY_REVIEWED, 0) == 1;
  return count % REVIEW_FREQ == 0 && !reviewed;
}

void RatePrompt::MarkReviewed() {
  prefs_->SetInt(KEY_ALREADY_REVIEWED, 1);
  prefs_->Save();
}

}  // namespace main_screen
