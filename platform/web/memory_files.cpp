/*
 * Keeps whole files in a map by path; a write replaces the path's bytes, also under pointers Find
 * gave out earlier.
 */
#include "platform/web/memory_files.h"

namespace web {

std::string MemoryFiles::WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (path.empty()) return "cannot write a file without a name";
  files_[path] = bytes;
  return "";
}

const std::vector<uint8_t>* MemoryFiles::Find(const std::string& path) const {
  auto it = files_.find(path);
  return it == files_.end() ? nullptr : &it->second;
}

}  // namespace web
