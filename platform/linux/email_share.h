// The desktop's share sheet: the user's mail program, through xdg-email with the subject, the
// text and the file attached, started as a child process (argv only, never a shell). The file
// goes by its absolute path, whatever folder the program runs in. A missing xdg-email, or one
// that fails, is a log line.
#pragma once

#include <string>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/linux/child_processes.h"

namespace platform_linux {

class EmailShareSheet : public engine::ShareSheet {
 public:
  explicit EmailShareSheet(engine::Log& log) : log_(log) {}
  // The mail program takes any file.
  bool OpensSheetFor(const std::string&) override { return true; }
  void Share(const std::string& filePath, const std::string& subject,
             const std::string& text) override;
  void Poll() override;

 private:
  engine::Log& log_;
  ChildProcesses children_;
};

// The same file as an absolute path ("" stays "").
std::string AbsolutePath(const std::string& path);

}  // namespace platform_linux
