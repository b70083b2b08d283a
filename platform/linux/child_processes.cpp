#include "platform/linux/child_processes.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

extern char** environ;

namespace platform_linux {

namespace {

// A line longer than this is passed on in pieces, so a child that never ends a line costs no
// more memory than this.
constexpr size_t MAX_LINE = 4096;
// Without a pidfd (a kernel before 5.3) the watch looks for the child's end this often.
constexpr int NO_PIDFD_LOOK_MS = 100;

// glibc 2.36's <sys/pidfd.h> declares pidfd_open without C linkage, so C++ cannot link it.
int PidFd(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

int ExitStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 0;
}

// The child's stdin reads nothing; its stdout and stderr go to `output`.
std::string SpawnWithOutput(const std::vector<std::string>& argv, int output, pid_t& child) {
  std::vector<std::string> copies = argv;  // posix_spawnp takes non-const strings
  std::vector<char*> pointers;
  for (std::string& a : copies) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
  const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? "" : std::strerror(error);
}

}  // namespace

struct ChildProcesses::Watch {
  std::string program;
  pid_t pid = 0;
  int output = -1;  // the read end of the child's stdout and stderr
  int pidfd = -1;   // readable once the child has ended
  std::atomic<bool> done{false};
  std::thread thread;
};

ChildProcesses::ChildProcesses(std::function<void()> wake) : wake_(std::move(wake)) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) == 0) {
    stopRead_ = fds[0];
    stopWrite_ = fds[1];
  }
}

ChildProcesses::~ChildProcesses() {
  if (stopWrite_ >= 0) close(stopWrite_);  // every watch sees the hang-up and stops
  for (auto& watch : watches_) watch->thread.join();
  if (stopRead_ >= 0) close(stopRead_);
}

std::string ChildProcesses::Spawn(const std::vector<std::string>& argv) {
  if (stopRead_ < 0) return "no pipe for the watch";
  std::erase_if(watches_, [](const std::unique_ptr<Watch>& watch) {
    if (!watch->done) return false;
    watch->thread.join();
    return true;
  });
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return std::strerror(errno);
  auto watch = std::make_unique<Watch>();
  watch->program = argv.empty() ? "" : argv[0];
  const std::string error = SpawnWithOutput(argv, out[1], watch->pid);
  close(out[1]);
  if (!error.empty()) {
    close(out[0]);
    return error;
  }
  watch->output = out[0];
  watch->pidfd = PidFd(watch->pid);
  ++running_;
  watch->thread = std::thread([this, w = watch.get()] { WatchChild(*w); });
  watches_.push_back(std::move(watch));
  return "";
}

void ChildProcesses::WatchChild(Watch& watch) {
  std::string partial;
  auto pass = [&](bool all) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = partial.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(watch.program + ": " + partial.substr(start, end - start));
    partial.erase(0, start);
    if (partial.size() >= MAX_LINE || (all && !partial.empty()))
      lines.push_back(watch.program + ": " + std::exchange(partial, {}));
    if (!lines.empty()) Post([&] { lines_.insert(lines_.end(), lines.begin(), lines.end()); });
  };
  bool ended = false, closed = false;
  while (!(ended && closed)) {
    pollfd fds[3] = {{stopRead_, POLLIN, 0},
                     {closed ? -1 : watch.output, POLLIN, 0},
                     {ended ? -1 : watch.pidfd, POLLIN, 0}};
    const bool looking = !ended && watch.pidfd < 0;
    if (poll(fds, 3, looking ? NO_PIDFD_LOOK_MS : -1) < 0 && errno != EINTR) break;
    if (fds[0].revents) break;  // stopped; a child still running goes on by itself
    if (fds[1].revents) {
      char chunk[4096];
      const ssize_t n = read(watch.output, chunk, sizeof chunk);
      if (n > 0) partial.append(chunk, static_cast<size_t>(n));
      closed = n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN);
      pass(closed);
    }
    int status = 0;
    if (!ended && (fds[2].revents || looking) &&
        waitpid(watch.pid, &status, WNOHANG) == watch.pid) {
      ended = true;
      Post([&] {
        ended_.push_back({watch.program, ExitStatus(status)});
        --running_;  // with the end, so a caller that sees none running finds it
      });
    }
  }
  close(watch.output);
  if (watch.pidfd >= 0) close(watch.pidfd);
  watch.done = true;
}

void ChildProcesses::Post(const std::function<void()>& change) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    change();
    news_ = true;
  }
  if (wake_) wake_();
}

void ChildProcesses::Collect(const std::function<void(const std::string& line)>& onOutput,
                             const std::function<void(const ChildEnd&)>& onEnd) {
  std::vector<std::string> lines;
  std::vector<ChildEnd> ended;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    lines.swap(lines_);
    ended.swap(ended_);
    news_ = false;
  }
  for (const std::string& line : lines) onOutput(line);
  for (const ChildEnd& end : ended) onEnd(end);
}

}  // namespace platform_linux
