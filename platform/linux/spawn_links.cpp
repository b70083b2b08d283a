/*
 * Runs xdg-open for each link and reports trouble at two moments: at once when it cannot start,
 * and from Poll() when it has ended in failure.
 */
#include "platform/linux/spawn_links.h"

namespace platform_linux {

SpawnLinks::SpawnLinks(engine::Log& log, std::function<void()> quit, std::function<void()> wake)
    : log_(log), quit_(std::move(quit)), children_(std::move(wake)) {}

void SpawnLinks::OpenUrl(const std::string& url) {
  const std::string error = children_.Spawn({"xdg-open", url});
  // Started does not mean opened yet; the outcome is known only when Poll() collects the child.
  if (error.empty()) return;
  log_.Note("cannot open " + url + ": xdg-open did not start (" + error + "); install xdg-utils");
  failed_();
}

void SpawnLinks::Poll() {
  children_.Collect([this](const std::string& line) { log_.Note(line); },
                    [this](const ChildEnd& end) {
                      if (!end.Failed()) return;
                      log_.Note("xdg-open could not open a link (exit status " +
                                std::to_string(end.exitStatus) + "): no browser may be set up");
                      failed_();
                    });
}

}  // namespace platform_linux
