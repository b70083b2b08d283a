// The grid's skin-number entry: a digit key opens it with that digit and up to DIGITS digits
// follow; Backspace takes the last one back (and closes the entry with the first), Escape closes
// it, and Enter opens the grid page of the skin labelled "# number", or keeps the entry for a
// correction when no skin has that number. Its hint says, as the number is typed, why Enter
// would do nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/input.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace main_screen {

class SkinNumberEntry {
 public:
  static constexpr int DIGITS = 4;

  // The scene's box of the entry, its number line and its hint (any may be missing: nothing is
  // shown then); numbers 1 to `skinCount` are skins, and `openSkin(id)` shows skin `id`'s page.
  void Attach(engine::Object* box, engine::Text* line, engine::Text* hint, const int& skinCount,
              std::function<void(int id)> openSkin);

  bool IsOpen() const { return !digits_.empty(); }
  // A digit key on the grid: the entry opens with it.
  void Open(int digit);
  // A key while the entry is open (none once it closed): the keys are its own, Escape too.
  void Press(engine::Key key);
  // Why Enter would do nothing with the digits typed so far, or "".
  std::string Hint() const;

 private:
  void Show();

  engine::Object* box_ = nullptr;
  engine::Text* line_ = nullptr;
  engine::Text* hint_ = nullptr;
  const int* skinCount_ = nullptr;
  std::function<void(int id)> openSkin_;
  std::string digits_;
  bool refused_ = false;  // the last key was a digit past DIGITS
};

}  // namespace main_screen
