// The services the desktop and the headless programs share: the SQLite preference store and the
// analytics file in the data folder, the system's random source, the files service, libcurl web
// requests, the gallery in the pictures folder, the platform-object bridge to the storage root,
// and the ad networks of the `ads` setting (the house ones on their own timers, or under the
// driver's control when headless), over the "unavailable" set; each program adds its own sound,
// links, share sheet and recordings. Also the engine log's echo to stderr.
#pragma once

#include "ads/house_pacing.h"
#include "app/service_set.h"
#include "platform/linux/options.h"

namespace platform_linux {

// Real time each headless frame may wait for a request in flight (options.headless).
inline constexpr int HEADLESS_NETWORK_WAIT_MS = 50;

// `pacing`: how the house ad networks finish loads and videos (when the settings choose them).
app::ServiceSet LinuxServices(const AppOptions& options, const app::ServiceContext& context,
                              ads::HousePacing pacing);

// Echoes the engine log's lines to stderr, as well as keeping them: every line with `routineToo`,
// else only those that are not routine (faults, refusals, what a player may need to read).
void EchoLogToStderr(engine::Log& log, bool routineToo);

}  // namespace platform_linux
