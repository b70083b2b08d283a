// Links opened in the user's browser with xdg-open, started as a child process with the URL as
// its one argument: no shell ever sees it. A missing xdg-open is one log line. Children are
// reaped in Poll(), without blocking. Quit() calls what the front end gave for it.
#pragma once

#include <functional>
#include <string>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/linux/child_processes.h"

namespace platform_linux {

class SpawnLinks : public engine::Links {
 public:
  SpawnLinks(engine::Log& log, std::function<void()> quit);
  void OpenUrl(const std::string& url) override;
  void Quit() override { quit_(); }
  void Poll() override;

 private:
  engine::Log& log_;
  std::function<void()> quit_;
  ChildProcesses children_;
};

}  // namespace platform_linux
