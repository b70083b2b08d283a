#include "platform/linux/child_processes.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace platform_linux {

std::string ChildProcesses::Spawn(const std::vector<std::string>& argv) {
  std::vector<std::string> copies = argv;  // posix_spawnp takes non-const strings
  std::vector<char*> pointers;
  for (std::string& a : copies) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ);
  if (error != 0) return std::strerror(error);
  children_.push_back(child);
  return "";
}

void ChildProcesses::Reap(const std::function<void(int exitStatus)>& onFailure) {
  std::erase_if(children_, [&](pid_t child) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child) return false;
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) onFailure(WEXITSTATUS(status));
    return true;
  });
}

}  // namespace platform_linux
