// The settings of the Linux program: --config FILE, else $XDG_CONFIG_HOME/pebblewick/settings.json
// (~/.config/…) when it exists, else the built-in defaults. A file that cannot be read or is not
// a JSON object is an error (the program exits 2); bad keys are warnings.
#pragma once

#include "app/settings_reader.h"
#include "platform/linux/options.h"

namespace platform_linux {

app::SettingsReading LoadSettings(const AppOptions& options);

}  // namespace platform_linux
