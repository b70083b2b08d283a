#include "platform/linux/spawn_links.h"

namespace platform_linux {

SpawnLinks::SpawnLinks(engine::Log& log, std::function<void()> quit)
    : log_(log), quit_(std::move(quit)) {}

void SpawnLinks::OpenUrl(const std::string& url) {
  const std::string error = children_.Spawn({"xdg-open", url});
  if (!error.empty())
    log_.Write("cannot open " + url + ": xdg-open did not start (" + error +
               "); install xdg-utils");
}

void SpawnLinks::Poll() {
  children_.Reap([this](int status) {
    log_.Write("xdg-open could not open a link (exit status " + std::to_string(status) +
               "): no browser may be set up");
  });
}

}  // namespace platform_linux
