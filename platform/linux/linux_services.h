// The services the desktop and the headless programs share: the SQLite preference store in the
// data folder and the system's random source, over the "unavailable" set; each program adds its
// own sound, links and recordings. Also the engine log's echo to stderr.
#pragma once

#include "app/service_set.h"
#include "platform/linux/options.h"

namespace platform_linux {

app::ServiceSet LinuxServices(const AppOptions& options, const app::ServiceContext& context);

// Echoes every engine log line to stderr, as well as keeping it.
void EchoLogToStderr(engine::Log& log);

}  // namespace platform_linux
