// The desktop program: a window, real time, real services.
//  - window of the --size titled "Pebblewick"; closing it quits
//  - SqlitePrefs at <data dir>/prefs.sqlite3, OpenAlAudio, SystemRandom; engine log on stderr
//  - each display refresh: input, App::RunFrame with the real frame time, Render at the
//    framebuffer size
#pragma once

#include <string>

#include "platform/desktop/options.h"

namespace desktop {

struct DesktopOutcome {
  int exitCode = 0;
  bool noWindow = false;  // no window could be opened, nothing ran: fall back to headless
  std::string why;        // one line, when noWindow
};

// `options` has its folders resolved; the data folder exists.
DesktopOutcome RunDesktop(const AppOptions& options);

}  // namespace desktop
