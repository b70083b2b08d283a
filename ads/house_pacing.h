// When the house ad networks finish what they were asked: on their own, a moment later in engine
// time (the desktop and the web page), or only when a script says so (headless runs, through the
// drive protocol's `ad SLOT STATE`), so tests choose every outcome and its moment.
#pragma once

namespace ads {

enum class HousePacing { Timed, Scripted };

// Engine seconds from a load request (or a network's start) to its ad, when Timed.
inline constexpr float LOAD_DELAY = 0.6f;

}  // namespace ads
