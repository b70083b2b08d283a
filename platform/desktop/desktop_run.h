// The desktop program: a window, real time, real services.
//  - window of the --size titled "Pebblewick"; closing it (or the app's quit) ends the loop
//  - services: the Linux set (SQLite preferences, links through xdg-open) with OpenAL sound;
//    engine log on stderr
//  - frames only when the engine needs one; otherwise asleep in the window's event wait until
//    input or the next timed wake-up, never faster than the monitor refreshes
#pragma once

#include <string>

#include "engine/settings.h"
#include "platform/linux/options.h"

namespace desktop {

struct DesktopOutcome {
  int exitCode = 0;
  bool noWindow = false;  // no window could be opened, nothing ran: fall back to headless
  std::string why;        // one line, when noWindow
};

// `options` has its folders resolved; the data folder exists.
DesktopOutcome RunDesktop(const platform_linux::AppOptions& options,
                          const engine::Settings& settings);

}  // namespace desktop
