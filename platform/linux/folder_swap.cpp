// PosixFiles::ReplaceFolder: a whole folder put in place at once, so a reader (the game) sees
// the earlier folder or the new one, never half of each. The new folder is built one level
// above the folder it goes into, and the earlier copy is removed from there: the game reads
// every folder among its packs, hidden ones too, and two copies of a pack (the same identities)
// must never stand there at once, not even when the program is killed half-way.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/linux/atomic_file.h"
#include "platform/linux/data_dir.h"
#include "platform/linux/leftovers.h"
#include "platform/linux/posix_files.h"

namespace platform_linux {

namespace {

// A name of relative folders and a file that stays inside the folder it is written into.
bool StaysInside(const std::string& name) {
  if (name.empty() || name[0] == '/' || name.find('\0') != std::string::npos) return false;
  for (const auto& part : std::filesystem::path(name))
    if (part == ".." || part == "." || part.empty()) return false;
  return true;
}

std::string WriteInto(const std::string& folder, const std::vector<engine::ZipEntry>& files) {
  for (const engine::ZipEntry& f : files) {
    if (!StaysInside(f.name))
      return "refused the file name \"" + f.name + "\": it leaves " + folder;
    const std::string path = folder + "/" + f.name;
    std::string error;
    const std::string parent = std::filesystem::path(path).parent_path();
    if (!EnsureDirectory(parent, &error)) return error;
    error = WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size()));
    if (!error.empty()) return error;
  }
  return "";
}

std::string SystemError(const std::string& what, const std::string& path) {
  return "cannot " + what + " " + path + ": " + std::strerror(errno);
}

// A folder for building `target`'s new contents in, held for writing (leftovers.h) while `held`
// stays open; "" with `error` set when none could be made.
std::string MakeStaging(const std::filesystem::path& target, int& held, std::string& error) {
  const std::filesystem::path above = target.parent_path().parent_path();
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string fresh = above.string();
    fresh.append("/.").append(target.filename().string()).append(".new-XXXXXX");
    if (!mkdtemp(fresh.data())) {
      error = "cannot make a folder in " + above.string() + " for " + target.string() + ": " +
              std::strerror(errno);
      return "";
    }
    held = open(fresh.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held >= 0 && HoldForWriting(held)) return fresh;
    if (held >= 0) close(held);  // cleared as a leftover before it was held
  }
  error = "cannot hold a folder in " + above.string() + " for " + target.string();
  return "";
}

// Renames `fresh` to `path`; an earlier folder there is exchanged with it and then removed.
std::string SwapIn(const std::string& fresh, const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) return SystemError("look at", path);
    return rename(fresh.c_str(), path.c_str()) == 0 ? "" : SystemError("rename into", path);
  }
  if (!S_ISDIR(info.st_mode)) return "refused to replace " + path + ": it is not a plain folder";
  if (renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0)
    return SystemError("exchange into", path);
  std::error_code ignored;
  std::filesystem::remove_all(fresh, ignored);  // now the earlier copy
  return "";
}

}  // namespace

std::string PosixFiles::ReplaceFolder(const std::string& path,
                                      const std::vector<engine::ZipEntry>& files) {
  const std::filesystem::path target(path);
  std::string error;
  if (!EnsureDirectory(target.parent_path(), &error)) return error;
  int held = -1;
  const std::string fresh = MakeStaging(target, held, error);
  if (!fresh.empty()) {
    error = WriteInto(fresh, files);
    if (error.empty()) error = SwapIn(fresh, path);
    if (!error.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(fresh, ignored);
    }
    close(held);
  }
  if (!error.empty()) log_.Write("files: " + error);
  return error;
}

void PosixFiles::RemoveLeftovers(const std::string& folder) {
  const std::filesystem::path path(folder);
  RemoveLeftoversIn(folder, log_);
  if (path.has_parent_path()) RemoveLeftoversIn(path.parent_path().string(), log_);
}

}  // namespace platform_linux
