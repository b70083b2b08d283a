// Reading a player's skin file: only a regular file, and at most a skin's largest size, so a
// folder, a device, a pipe or a huge file is refused before any of it is read.
#pragma once

#include <string>

#include <vector>

#include "app/app.h"

namespace platform_linux {

struct SkinFile {
  std::string bytes;
  std::string error;  // why it was not read, as the alert says it; empty on success
};

inline constexpr long MAX_SKIN_FILE_BYTES = 1 << 20;

SkinFile ReadSkinFile(const std::string& path);
// The file at `path` as the viewer takes it (--open).
app::SkinFileDrop ReadSkinDrop(const std::string& path);
// Files dropped on the window (the drive's open drops one): the first goes to the viewer.
void OpenDroppedFiles(app::App& app, const std::vector<std::string>& paths);

}  // namespace platform_linux
