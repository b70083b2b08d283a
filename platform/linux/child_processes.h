// Programs started on the user's behalf (the browser, the mail program) through posix_spawnp with
// an argument vector, so no shell ever sees an argument. Their standard output and error come
// back through a pipe, never to the terminal the program runs in. A thread a child waits on it
// and on its pidfd, so the child is reaped the moment it ends (a still window runs no frames to
// reap it in), and wakes the front end; Collect(), on the main thread, hands over what came.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform_linux {

struct ChildEnd {
  std::string program;  // argv[0]
  int exitStatus = 0;   // the exit status, or 128 + the signal that ended it
  bool Failed() const { return exitStatus != 0; }
};

class ChildProcesses {
 public:
  // `wake` is called on a watching thread after a child ended or wrote a line, so a front end
  // asleep in its event wait runs a frame; it must be safe to call from any thread.
  explicit ChildProcesses(std::function<void()> wake = {});
  ~ChildProcesses();  // stops watching; a child still running goes on by itself
  ChildProcesses(const ChildProcesses&) = delete;
  ChildProcesses& operator=(const ChildProcesses&) = delete;

  // Starts argv[0], found on PATH, with the arguments as given; "" or why it did not start.
  std::string Spawn(const std::vector<std::string>& argv);
  // On the main thread: each whole line the children wrote since the last call (prefixed with
  // the program's name), then each child that ended since.
  void Collect(const std::function<void(const std::string& line)>& onOutput,
               const std::function<void(const ChildEnd&)>& onEnd);
  // Something waits for Collect().
  bool HasNews() const { return news_.load(); }
  // Children started and not yet reaped.
  size_t Running() const { return running_.load(); }

 private:
  struct Watch;
  void WatchChild(Watch& watch);
  void Post(const std::function<void()>& change);

  std::function<void()> wake_;
  int stopRead_ = -1, stopWrite_ = -1;  // a pipe that, closed, tells every watch to stop
  std::mutex mutex_;                    // guards lines_ and ended_
  std::vector<std::string> lines_;
  std::vector<ChildEnd> ended_;
  std::atomic<bool> news_{false};
  std::atomic<size_t> running_{0};
  std::vector<std::unique_ptr<Watch>> watches_;
};

}  // namespace platform_linux
