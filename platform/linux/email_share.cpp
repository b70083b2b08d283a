#include "platform/linux/email_share.h"

#include <filesystem>

namespace platform_linux {

std::string AbsolutePath(const std::string& path) {
  if (path.empty()) return path;
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

void EmailShareSheet::Share(const std::string& filePath, const std::string& subject,
                            const std::string& text) {
  const std::string file = AbsolutePath(filePath);
  const std::string error =
      children_.Spawn({"xdg-email", "--subject", subject, "--body", text, "--attach", file});
  if (!error.empty())
    log_.Write("cannot share " + file + ": xdg-email did not start (" + error +
               "); install xdg-utils");
}

void EmailShareSheet::Poll() {
  children_.Reap([this](int status) {
    log_.Write("xdg-email could not share a skin (exit status " + std::to_string(status) +
               "): no mail program may be set up");
  });
}

}  // namespace platform_linux
