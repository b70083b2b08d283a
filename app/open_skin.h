// A skin file handed to the program (dropped on the window or the page, --open, the page's
// picker, the drive command) opens in the main screen's viewer. The welcome screen comes first:
// a file given at start, or dropped before the main screen is up, waits until it has started.
#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

namespace app {

// Why a file could not be read at all, as the alert says it (every front end says the same).
inline constexpr const char* READ_FOLDER = "It is a folder, not a file.";
inline constexpr const char* READ_FAILED = "The file cannot be read.";

struct SkinFileDrop {
  std::string fileName;   // its name or path: the label is the name, without folders
  std::string bytes;      // the file's content, as read
  std::string readError;  // set: the file could not be read at all (a folder, too large)
};

class SkinFileOpener {
 public:
  // A later file replaces one still waiting: the user's last choice wins.
  void Offer(SkinFileDrop file) { waiting_ = std::move(file); }
  bool Waiting() const { return waiting_.has_value(); }
  // A file waits and the current scene has a viewer whose screen has started.
  bool Ready(const engine::Engine& engine) const;
  // Opens the waiting file once Ready; before that it keeps it.
  void Deliver(engine::Engine& engine);

 private:
  std::optional<SkinFileDrop> waiting_;
};

}  // namespace app
