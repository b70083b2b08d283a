// The desktop's share sheet: the user's mail program, through xdg-email with the subject, the
// text and the file attached, started as a child process (argv only, never a shell). The file
// goes by its absolute path, whatever folder the program runs in. What xdg-email writes goes to
// the engine log; one that does not start or fails is a log line and the failure reply.
#pragma once

#include <functional>
#include <string>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/linux/child_processes.h"

namespace platform_linux {

class EmailShareSheet : public engine::ShareSheet {
 public:
  // `wake`: see ChildProcesses.
  EmailShareSheet(engine::Log& log, std::function<void()> wake)
      : log_(log), children_(std::move(wake)) {}
  // The mail program takes any file.
  bool OpensSheetFor(const std::string&) override { return true; }
  void Share(const std::string& filePath, const std::string& subject,
             const std::string& text) override;
  void OnShareFailed(engine::Reply<> failed) override { failed_ = std::move(failed); }
  void Poll() override;
  bool Busy() const override { return children_.HasNews(); }
  size_t Running() const { return children_.Running(); }

 private:
  engine::Log& log_;
  engine::Reply<> failed_;
  ChildProcesses children_;
};

// The same file as an absolute path ("" stays "").
std::string AbsolutePath(const std::string& path);

}  // namespace platform_linux
