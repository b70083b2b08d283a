// The one way the program writes a file: the new contents appear whole or not at all, and the
// write never lands anywhere but the named file.
//  - a temp file with a unique name beside the target, created exclusively without following
//    links, written, fsynced, renamed over the target, then the folder fsynced
//  - a target that exists and is not a regular file (a link, a device, a folder) is refused
//  - on failure the old file is intact and no temp file is left
#pragma once

#include <string>
#include <string_view>

namespace platform_linux {

// "" on success, else what failed, naming the path and the system's reason.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace platform_linux
