// Links opened in the user's browser with xdg-open, started as a child process with the URL as
// its one argument: no shell ever sees it. What xdg-open writes goes to the engine log; one that
// does not start or fails is a log line and the failure reply. Quit() calls what the front end
// gave for it.
#pragma once

#include <functional>
#include <string>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/linux/child_processes.h"

namespace platform_linux {

class SpawnLinks : public engine::Links {
 public:
  // `wake`: see ChildProcesses.
  SpawnLinks(engine::Log& log, std::function<void()> quit, std::function<void()> wake);
  void OpenUrl(const std::string& url) override;
  void Quit() override { quit_(); }
  void OnOpenFailed(engine::Reply<> failed) override { failed_ = std::move(failed); }
  void Poll() override;
  bool Busy() const override { return children_.HasNews(); }

 private:
  engine::Log& log_;
  std::function<void()> quit_;
  engine::Reply<> failed_;
  ChildProcesses children_;
};

}  // namespace platform_linux
