// Programs started on the user's behalf (the browser, the mail program) through posix_spawnp with
// an argument vector, so no shell ever sees an argument. Children that ended are reaped without
// blocking, so none is left behind as a zombie.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace platform_linux {

class ChildProcesses {
 public:
  // Starts argv[0], found on PATH, with the arguments as given; "" or why it did not start.
  std::string Spawn(const std::vector<std::string>& argv);
  // Reaps every child that has ended; `onFailure` hears the exit status of each that failed.
  void Reap(const std::function<void(int exitStatus)>& onFailure);
  // Children started and not yet reaped.
  size_t Running() const { return children_.size(); }

 private:
  std::vector<pid_t> children_;
};

}  // namespace platform_linux
