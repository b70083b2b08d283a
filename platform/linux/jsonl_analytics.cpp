/*
 * Appends each logged event to a file as one JSON line and keeps a copy in memory. LogEvent builds
 * the event and hands its text to Append, which opens the file, checks what it opened, writes and
 * closes. Errors travel back as text, with an empty string for success, and LogEvent puts them in
 * the engine log. The event joins fresh_ whether or not the file took it, and stays there until
 * TakeNew empties the list.
 */
#include "platform/linux/jsonl_analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "ads/analytics_event.h"

namespace platform_linux {

namespace {

std::string SystemError(const std::string& what, const std::string& path) {
  return "cannot " + what + " " + path + ": " + std::strerror(errno);
}

// Writes all of `bytes`; on a failure cuts the file back to `size`, so no half line stays.
std::string WriteOrTakeBack(int fd, const std::string& bytes, off_t size, const std::string& path) {
  // write may take only part of the bytes, so `done` carries on from there; an interrupted call
  // took nothing and is simply repeated.
  for (size_t done = 0; done < bytes.size();) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The message is built before ftruncate, which could overwrite errno.
      std::string error = SystemError("append to", path);
      if (ftruncate(fd, size) != 0) error += " (and part of the line stays in it)";
      return error;
    }
    done += static_cast<size_t>(n);
  }
  return fsync(fd) == 0 ? "" : SystemError("flush", path);
}

}  // namespace

JsonlAnalytics::JsonlAnalytics(std::string path, const engine::Clock& clock, engine::Log& log)
    : path_(std::move(path)), clock_(clock), log_(log) {}

void JsonlAnalytics::LogEvent(const std::string& name) {
  nlohmann::json event = ads::AnalyticsEvent(name, clock_);
  if (std::string error = Append(event.dump() + "\n"); !error.empty())
    log_.Write("Analytics event \"" + name + "\" not kept: " + error);
  fresh_.push_back(std::move(event));
}

std::string JsonlAnalytics::Append(const std::string& line) {
  // Non-blocking so a pipe in its place cannot hold the program up before it is refused.
  int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                0600);
  // O_NOFOLLOW makes a link fail here, as does a pipe that nobody reads, so the file type check
  // below never sees them.
  if (fd < 0) return SystemError("open", path_);
  struct stat st {};
  std::string error;
  if (fstat(fd, &st) != 0)
    error = SystemError("inspect", path_);
  else if (!S_ISREG(st.st_mode))
    error = path_ + " is not a regular file; move it away to keep analytics";
  else
    error = WriteOrTakeBack(fd, line, st.st_size, path_);
  // Reached on every path after a successful open, so the descriptor is not leaked; an earlier
  // error is kept over one from close.
  if (close(fd) != 0 && error.empty()) error = SystemError("close", path_);
  return error;
}

}  // namespace platform_linux
