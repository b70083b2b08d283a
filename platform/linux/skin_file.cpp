#include "platform/linux/skin_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform_linux {

SkinFile ReadSkinFile(const std::string& path) {
  // Non-blocking, so a pipe in the file's place cannot hang the frame.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {"", app::READ_FAILED};
  struct stat info;
  SkinFile file;
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))
    file.error = S_ISDIR(info.st_mode) ? app::READ_FOLDER : app::READ_FAILED;
  else if (!S_ISREG(info.st_mode))
    file.error = "It is not a regular file.";
  else if (info.st_size > MAX_SKIN_FILE_BYTES)
    file.error = "The file is over 1 MB.";
  else if (info.st_size == 0)
    file.error = "The file is empty.";
  if (file.error.empty()) {
    // One byte past the limit tells a file that grew since it was looked at.
    file.bytes.resize(MAX_SKIN_FILE_BYTES + 1);
    size_t got = 0;
    for (ssize_t n; got < file.bytes.size() &&
                    (n = read(fd, file.bytes.data() + got, file.bytes.size() - got)) > 0;)
      got += static_cast<size_t>(n);
    file.bytes.resize(got);
    if (got > static_cast<size_t>(MAX_SKIN_FILE_BYTES)) file.error = "The file is over 1 MB.";
  }
  close(fd);
  return file;
}

app::SkinFileDrop ReadSkinDrop(const std::string& path) {
  SkinFile file = ReadSkinFile(path);
  return {path, std::move(file.bytes), std::move(file.error)};
}

void OpenDroppedFiles(app::App& app, const std::vector<std::string>& paths) {
  if (!paths.empty()) app.OpenSkinFile(ReadSkinDrop(paths.front()));
}

}  // namespace platform_linux
