// PNG files from read-back pixels (see png_file.h).
#include "platform/linux/png_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/png.h"
#include "engine/texture.h"

namespace platform_linux {

static std::string SystemError(const std::string& what, const std::string& path) {
  return "cannot " + what + " " + path + ": " + std::strerror(errno);
}

static std::string WriteAll(int fd, const std::vector<uint8_t>& bytes, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SystemError("write", path);
    done += static_cast<size_t>(n);
  }
  if (fsync(fd) != 0) return SystemError("flush", path);
  return "";
}

std::string WritePngFile(const std::string& path, int width, int height,
                         std::vector<engine::Color32> bottomUpPixels) {
  if (bottomUpPixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    return "screenshot of " + std::to_string(width) + "x" + std::to_string(height) + " read back " +
           std::to_string(bottomUpPixels.size()) + " pixels";
  engine::Texture image(width, height);
  image.Pixels() = std::move(bottomUpPixels);
  std::vector<uint8_t> bytes = engine::EncodePng(image);
  if (bytes.empty()) return "cannot encode the screenshot for " + path + " as PNG";

  const std::string temp = path + ".tmp";
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return SystemError("create", temp) + " (does the folder exist and may we write it?)";
  std::string error = WriteAll(fd, bytes, temp);
  if (close(fd) != 0 && error.empty()) error = SystemError("close", temp);
  if (error.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
    error = SystemError("rename " + temp + " to", path);
  if (!error.empty()) unlink(temp.c_str());
  return error;
}

}  // namespace platform_linux
