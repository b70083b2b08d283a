// The headless ways to run the program (--headless).
//  - --drive: the drive protocol on stdin / stdout until quit or end of input
//  - --screenshot PATH [--script FILE]: the script's commands, a few frames, one PNG
//  - neither: the demo screenshots
//  - the demo alone: the fallback of a desktop start with no display
// Each returns the process exit code and says on stderr what failed.
#pragma once

#include "engine/settings.h"
#include "platform/linux/options.h"

namespace headless {

int RunHeadless(const platform_linux::AppOptions& options, const engine::Settings& settings);
// Writes <data dir>/demo/main.png (the Main scene) and viewer.png (after pressing the first
// figure) and prints their paths.
int RunDemo(const platform_linux::AppOptions& options, const engine::Settings& settings);

}  // namespace headless
