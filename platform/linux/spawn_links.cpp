#include "platform/linux/spawn_links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace platform_linux {

SpawnLinks::SpawnLinks(engine::Log& log, std::function<void()> quit)
    : log_(log), quit_(std::move(quit)) {}

void SpawnLinks::OpenUrl(const std::string& url) {
  std::string program = "xdg-open", argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv, environ);
  if (error != 0) {
    log_.Write("cannot open " + url + ": xdg-open did not start (" + std::strerror(error) +
               "); install xdg-utils");
    return;
  }
  children_.push_back(child);
}

void SpawnLinks::Poll() {
  std::erase_if(children_, [this](pid_t child) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child) return false;
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
      log_.Write("xdg-open could not open a link (exit status " +
                 std::to_string(WEXITSTATUS(status)) + "): no browser may be set up");
    return true;
  });
}

}  // namespace platform_linux
