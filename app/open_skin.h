// A skin file handed to the program (dropped on the window, --open, the drive command, the web
// page's picker) goes to the main screen's viewer; other scenes have no viewer and say so.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace app {

// `readError` set: the file could not be read at all (a folder, too large), shown as the reason.
// False when the current scene has no viewer (logged).
bool OpenSkinFile(engine::Engine& engine, const std::string& fileName, std::string_view bytes,
                  const std::string& readError);

}  // namespace app
