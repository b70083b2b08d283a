#include "scenes/key_table.h"

namespace scenes {

namespace {

using engine::Key;

std::vector<KeyName> Digits() {
  static constexpr std::string_view NAMES[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  std::vector<KeyName> digits;
  for (int d = 0; d <= 9; ++d)
    digits.push_back({static_cast<Key>(static_cast<int>(Key::Digit0) + d), NAMES[d], NAMES[d]});
  return digits;
}

}  // namespace

const std::vector<KeyRow>& KeyTable() {
  //                     welcome,  grid,  viewer,  alert,  reason field
  static const std::vector<KeyRow> table = {
      {"Enter",
       {{Key::Enter, "enter", "Enter"}},
       "",
       {"go on", "open the typed skin number's page", "", "OK", ""}},
      {"Space", {{Key::Space, "space", " "}}, "", {"go on", "", "", "OK", ""}},
      {"Esc",
       {{Key::Escape, "escape", "Escape"}},
       "",
       {"", "close the skin number, else the exit prompt", "the exit prompt",
        "the exit prompt, in front", ""}},
      {"←",
       {{Key::Left, "left", "ArrowLeft"}},
       "",
       {"", "previous page", "turn left while held", "", "caret left"}},
      {"→",
       {{Key::Right, "right", "ArrowRight"}},
       "",
       {"", "next page", "turn right while held", "", "caret right"}},
      {"Page Up", {{Key::PageUp, "pageup", "PageUp"}}, "", {"", "previous page", "", "", ""}},
      {"Page Down", {{Key::PageDown, "pagedown", "PageDown"}}, "", {"", "next page", "", "", ""}},
      {"Home",
       {{Key::Home, "home", "Home"}},
       "",
       {"", "first page", "take back tilt and zoom", "", "caret to the start"}},
      {"End", {{Key::End, "end", "End"}}, "", {"", "", "", "", "caret to the end"}},
      {"↑", {{Key::Up, "up", "ArrowUp"}}, "", {"", "", "tilt up", "", ""}},
      {"↓", {{Key::Down, "down", "ArrowDown"}}, "", {"", "", "tilt down", "", ""}},
      {"Backspace",
       {{Key::Backspace, "backspace", "Backspace"}},
       "",
       {"", "delete a typed digit", "back to the grid", "", "delete back"}},
      {"Delete", {{Key::Delete, "delete", "Delete"}}, "", {"", "", "", "", "delete forward"}},
      {"0–9", Digits(), "", {"", "type a skin number", "", "", ""}},
      {"F1 or ?",
       {{Key::F1, "f1", "F1"}},
       "?",
       {"", "this list of keys", "this list of keys", "", ""}},
      {"Ctrl+V or Shift+Insert", {{Key::Paste, "ctrl+v", ""}}, "", {"", "", "", "", "paste"}},
      {"Ctrl+Q", {{Key::Quit, "ctrl+q", ""}}, "", {"quit", "quit", "quit", "quit", "quit"}},
      {"mouse wheel", {}, "", {"", "page (away from you: back)", "zoom", "", ""}},
      {"drag", {}, "", {"", "", "turn and tilt", "", ""}},
      {"middle button", {}, "", {"", "", "", "", "paste the selected text"}},
      {"a PNG dropped on the window",
       {},
       "",
       {"open it once the main screen is up", "open it in the viewer", "open it in the viewer", "",
        ""}},
  };
  return table;
}

std::optional<engine::Key> KeyOfDriveName(std::string_view name) {
  for (const KeyRow& row : KeyTable())
    for (const KeyName& k : row.keys)
      if (k.drive == name) return k.key;
  return std::nullopt;
}

std::optional<engine::Key> KeyOfBrowserName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (const KeyRow& row : KeyTable())
    for (const KeyName& k : row.keys)
      if (k.browser == name) return k.key;
  return std::nullopt;
}

std::string DriveKeyNames() {
  std::string names;
  for (const KeyRow& row : KeyTable())
    for (const KeyName& k : row.keys) names += (names.empty() ? "" : ", ") + std::string(k.drive);
  return names;
}

std::string KeyEffects(const KeyRow& row) {
  std::string text;
  for (int place = 0; place < KEY_PLACES; ++place) {
    if (row.does[place].empty()) continue;
    if (!text.empty()) text += "; ";
    text += std::string(KEY_PLACE_NAMES[place]) + ": " + std::string(row.does[place]);
  }
  return text;
}

}  // namespace scenes
