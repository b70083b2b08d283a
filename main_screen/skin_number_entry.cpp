/*
 * Holds the typed number as a string of digits, where an empty string means the entry is closed.
 * Open sets it, Press edits it or hands the id on, and both finish in Show, which redraws the box,
 * line and hint from it.
 */
#include "main_screen/skin_number_entry.h"

#include "engine/object.h"
#include "engine/widgets.h"

namespace main_screen {

void SkinNumberEntry::Attach(engine::Object* box, engine::Text* line, engine::Text* hint,
                             const int& skinCount, std::function<void(int id)> openSkin) {
  box_ = box;
  line_ = line;
  hint_ = hint;
  skinCount_ = &skinCount;
  openSkin_ = std::move(openSkin);
}

void SkinNumberEntry::Open(int digit) {
  digits_ = std::to_string(digit);
  Show();
}

void SkinNumberEntry::Press(engine::Key key) {
  if (!IsOpen()) return;
  const int digit = engine::DigitOf(key);
  // Worked out anew at each key, so the refusal hint goes away with the next key that is no
  // surplus digit.
  refused_ = digit >= 0 && static_cast<int>(digits_.size()) >= DIGITS;
  if (digit >= 0 && !refused_) digits_ += static_cast<char>('0' + digit);
  if (key == engine::Key::Backspace) digits_.pop_back();
  if (key == engine::Key::Escape) digits_.clear();
  if (key == engine::Key::Enter) {
    // A number outside the catalog keeps the entry for a correction.
    const int id = std::stoi(digits_) - 1;
    if (id >= 0 && id < *skinCount_) {
      // Cleared before the call, so the entry already counts as closed while openSkin_ runs.
      digits_.clear();
      openSkin_(id);
    }
  }
  Show();
}

void SkinNumberEntry::Show() {
  if (!box_) return;
  box_->SetActive(IsOpen());
  if (!IsOpen()) refused_ = false;
  if (line_) line_->text = "Skin # " + digits_;
  if (hint_) hint_->text = Hint();
}

std::string SkinNumberEntry::Hint() const {
  const std::string range = "1 to " + std::to_string(*skinCount_);
  if (refused_) return "At most " + std::to_string(DIGITS) + " digits: " + range;
  if (digits_.empty()) return "";
  // Typed numbers count from 1 and ids from 0: "12" is id 11, and "0" gives -1, which the check
  // below turns down.
  const int id = std::stoi(digits_) - 1;
  if (id < 0 || id >= *skinCount_) return "No skin has this number: " + range;
  return "";
}

}  // namespace main_screen
