// The services the desktop and the headless programs share: the SQLite preference store and the
// analytics file in the data folder, the system's random source and the ad networks of the `ads`
// setting (the house ones on their own timers, or under the driver's control when headless), over
// the "unavailable" set; each program adds its own sound, links and recordings. Also the engine
// log's echo to stderr.
#pragma once

#include "ads/house_pacing.h"
#include "app/service_set.h"
#include "platform/linux/options.h"

namespace platform_linux {

// `pacing`: how the house ad networks finish loads and videos (when the settings choose them).
app::ServiceSet LinuxServices(const AppOptions& options, const app::ServiceContext& context,
                              ads::HousePacing pacing);

// Echoes every engine log line to stderr, as well as keeping it.
void EchoLogToStderr(engine::Log& log);

}  // namespace platform_linux
