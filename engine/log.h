// The engine log: every line is kept so that tests and the driver can read it, and is also passed
// to an optional sink (the desktop program echoes it to stderr).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Log {
 public:
  void Write(std::string line) {
    if (sink_) sink_(line);
    lines_.push_back(std::move(line));
  }
  const std::vector<std::string>& Lines() const { return lines_; }
  // Lines written since the previous call.
  std::vector<std::string> TakeNew() {
    std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(read_),
                                   lines_.end());
    read_ = lines_.size();
    return fresh;
  }
  void SetSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

 private:
  std::vector<std::string> lines_;
  size_t read_ = 0;
  std::function<void(const std::string&)> sink_;
};

}  // namespace engine
