// The drive command `open FILE`: the file goes where a file dropped on the window goes.
#include "app/open_skin.h"
#include "platform/headless/driver.h"
#include "platform/linux/skin_file.h"

namespace headless {

nlohmann::json Driver::Open(const CommandLine& cmd) {
  const std::string path = cmd.RestFrom(0);
  platform_linux::SkinFile file = platform_linux::ReadSkinFile(path);
  if (!app::OpenSkinFile(GetEngine(), path, file.bytes, file.error))
    throw DriveError("the current scene has no viewer to open " + path + " in");
  app_.RunFrame(FRAME);
  return {{"ok", true}};
}

}  // namespace headless
