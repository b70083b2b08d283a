/*
 * Starts xdg-email for a shared file and reports trouble at two points: Share handles a failed
 * start at once, and Poll handles a nonzero exit status once the child has ended. Both log a line
 * and call the same failure reply; success brings no reply.
 */
#include "platform/linux/email_share.h"

#include <filesystem>

namespace platform_linux {

std::string AbsolutePath(const std::string& path) {
  if (path.empty()) return path;
  // With an error code passed in, a failure to resolve the path does not throw; the path then goes
  // on as given.
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

void EmailShareSheet::Share(const std::string& filePath, const std::string& subject,
                            const std::string& text) {
  const std::string file = AbsolutePath(filePath);
  const std::string error =
      children_.Spawn({"xdg-email", "--subject", subject, "--body", text, "--attach", file});
  if (error.empty()) return;
  log_.Note("cannot share " + file + ": xdg-email did not start (" + error +
            "); install xdg-utils");
  failed_();
}

void EmailShareSheet::Poll() {
  children_.Collect([this](const std::string& line) { log_.Note(line); },
                    [this](const ChildEnd& end) {
                      if (!end.Failed()) return;
                      log_.Note("xdg-email could not share a skin (exit status " +
                                std::to_string(end.exitStatus) +
                                "): no mail program may be set up");
                      failed_();
                    });
}

}  // namespace platform_linux
