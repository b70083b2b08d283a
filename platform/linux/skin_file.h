// Reading a player's skin file: only a regular file, and at most a skin's largest size, so a
// folder, a device, a pipe or a huge file is refused before any of it is read.
#pragma once

#include <string>

#include "app/open_skin.h"

namespace platform_linux {

struct SkinFile {
  std::string bytes;
  std::string error;  // why it was not read, as the alert says it; empty on success
};

inline constexpr long MAX_SKIN_FILE_BYTES = 1 << 20;

SkinFile ReadSkinFile(const std::string& path);
// The file at `path` as the viewer takes it (a drop on the window, --open, the drive's open).
app::SkinFileDrop ReadSkinDrop(const std::string& path);

}  // namespace platform_linux
