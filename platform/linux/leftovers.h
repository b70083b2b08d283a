// What a write cut off by a kill leaves behind, and how it is cleared at the next start.
//  - the file writer's temp files: ".NAME.tmp-" and 16 hex digits (atomic_file.cpp)
//  - a folder being put in place: ".NAME.new-" and 6 letters or digits (folder_swap.cpp)
//  - a write under way holds an exclusive flock on its temp file or folder from the moment it is
//    made, so clearing skips it; a writer whose fresh temp was cleared before it took the lock
//    sees it has no name (no link left) and makes another
// Nothing else is touched: another name, a link, or a file where a folder was expected stays.
#pragma once

#include <string>
#include <string_view>

#include "engine/log.h"

namespace platform_linux {

bool IsTempFileName(std::string_view name);
bool IsStagingFolderName(std::string_view name);

// Takes the lock a write holds on `fd` (a file or a folder it has just made): false when the
// entry was cleared as a leftover before the lock was taken, and the writer should make another.
bool HoldForWriting(int fd);

// Removes the leftovers of both kinds directly in `folder`, one log line each; a missing folder
// has none.
void RemoveLeftoversIn(const std::string& folder, engine::Log& log);

}  // namespace platform_linux
