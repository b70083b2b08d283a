// The drive command `open FILE`: the file goes where a file dropped on the window goes, and so
// waits, as a drop does, while the main screen is not up.
#include "platform/headless/driver.h"
#include "platform/linux/skin_file.h"

namespace headless {

nlohmann::json Driver::Open(const CommandLine& cmd) {
  platform_linux::OpenDroppedFiles(app_, {cmd.RestFrom(0)});
  Step(FRAME);
  return {{"ok", true}};
}

}  // namespace headless
