// The engine log: the newest MAX_LINES lines are kept so that tests and the driver can read them,
// and every line is also passed to an optional sink (the desktop program echoes it to stderr).
// A routine line (Note) tells what happened in normal use; a terminal shows it only when asked.
// Older lines are dropped and counted, so a long session's log stays the same size. A line is
// one line: control characters in it (a file name may hold a newline) are written as \xNN.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Log {
 public:
  static constexpr size_t MAX_LINES = 4000;

  void Write(std::string line) { Add(std::move(line), false); }
  void Note(std::string line) { Add(std::move(line), true); }
  const std::deque<std::string>& Lines() const { return lines_; }
  // Lines dropped since the start, to keep the newest MAX_LINES.
  size_t Dropped() const { return dropped_; }
  // Lines written since the previous call, led by a line that counts any dropped unread.
  std::vector<std::string> TakeNew() {
    std::vector<std::string> fresh;
    if (droppedUnread_ > 0)
      fresh.push_back("log: " + std::to_string(droppedUnread_) +
                      " older lines were dropped unread (the log keeps the newest " +
                      std::to_string(MAX_LINES) + ")");
    fresh.insert(fresh.end(), lines_.begin() + static_cast<std::ptrdiff_t>(read_), lines_.end());
    read_ = lines_.size();
    droppedUnread_ = 0;
    return fresh;
  }
  void SetSink(std::function<void(const std::string& line, bool routine)> sink) {
    sink_ = std::move(sink);
  }

 private:
  static std::string Escaped(std::string line) {
    if (std::none_of(line.begin(), line.end(), IsControl)) return line;
    std::string out;
    for (char c : line) {
      if (!IsControl(c)) {
        out += c;
        continue;
      }
      const auto b = static_cast<unsigned char>(c);
      out += {'\\', 'x', "0123456789abcdef"[b >> 4], "0123456789abcdef"[b & 0xF]};
    }
    return out;
  }
  static bool IsControl(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  }
  void Add(std::string raw, bool routine) {
    std::string line = Escaped(std::move(raw));
    if (sink_) sink_(line, routine);
    lines_.push_back(std::move(line));
    if (lines_.size() <= MAX_LINES) return;
    lines_.pop_front();
    ++dropped_;
    if (read_ > 0)
      --read_;
    else
      ++droppedUnread_;
  }

  std::deque<std::string> lines_;
  size_t read_ = 0;  // lines_[0, read_) were taken by TakeNew
  size_t dropped_ = 0, droppedUnread_ = 0;
  std::function<void(const std::string&, bool)> sink_;
};

}  // namespace engine
