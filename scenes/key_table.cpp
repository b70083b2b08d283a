/*
 * Holds one table of keyboard, mouse and drop inputs and answers everything from it: which key a
 * drive name or a browser name means, the list of drive names, and the help text grouped by place.
 * Lookups scan the table's key names, while the guide reads its labels and its per-place
 * descriptions, so a changed row changes both together. Row order counts: it sets the order of the
 * names and guide lines, and the first matching name wins.
 */
#include "scenes/key_table.h"

namespace scenes {

namespace {

using engine::Key;

// Keys are computed as an offset from Key::Digit0, so the ten digit values must stay consecutive
// in the enum: d = 7 gives Digit0 + 7, named "7" for both lookups.
std::vector<KeyName> Digits() {
  static constexpr std::string_view NAMES[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  std::vector<KeyName> digits;
  for (int d = 0; d <= 9; ++d)
    digits.push_back({static_cast<Key>(static_cast<int>(Key::Digit0) + d), NAMES[d], NAMES[d]});
  return digits;
}

}  // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid.
// An empty description means the input does nothing worth listing in that place; a row that gives
// only five leaves the focus ring's empty. Rows without keys, such as the mouse wheel, appear in
// the guide alone.
const std::vector<KeyRow>& KeyTable() {
  //                     welcome,  grid,  viewer,  alert,  reason field, with the focus ring
  static const std::vector<KeyRow> table = {
      {"Tab", {{Key::Tab, "tab", "Tab"}}, "", {"", "", "", "", "", "ring the next control"}},
      // The page names Tab with Shift held "Shift+Tab" (input.js): KeyboardEvent.key is "Tab".
      {"Shift+Tab",
       {{Key::ShiftTab, "shift+tab", "Shift+Tab"}},
       "",
       {"", "", "", "", "", "ring the previous control"}},
      {"Enter",
       {{Key::Enter, "enter", "Enter"}},
       "",
       {"go on", "open the typed skin number's page", "", "OK", "leave the box",
        "press the ringed control"}},
      {"Space",
       {{Key::Space, "space", " "}},
       "",
       {"go on", "", "", "OK", "", "press the ringed control"}},
      {"Esc",
       {{Key::Escape, "escape", "Escape"}},
       "",
       {"", "close the number, else the exit prompt", "the exit prompt",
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
      {"F1 / ?",
       {{Key::F1, "f1", "F1"}},
       "?",
       {"", "this list of keys", "this list of keys", "", ""}},
      {"Ctrl+V / Shift+Ins", {{Key::Paste, "ctrl+v", ""}}, "", {"", "", "", "", "paste"}},
      {"Ctrl+Q (desktop)",
       {{Key::Quit, "ctrl+q", ""}},
       "",
       {"quit", "quit", "quit", "quit", "quit", "quit"}},
      {"mouse wheel", {}, "", {"", "page (away from you: back)", "zoom", "", ""}},
      {"drag", {}, "", {"", "", "turn and tilt", "", ""}},
      {"middle click (X11)", {}, "", {"", "", "", "", "paste the selected text"}},
      {"a dropped PNG",
       {},
       "",
       {"open it once the main screen is up", "open it in the viewer", "open it in the viewer", "",
        ""}},
  };
  return table;
}

// The match is exact, case included: "tab" finds Key::Tab, "Tab" finds nothing.
std::optional<engine::Key> KeyOfDriveName(std::string_view name) {
  for (const KeyRow& row : KeyTable())
    for (const KeyName& k : row.keys)
      if (k.drive == name) return k.key;
  return std::nullopt;
}

std::optional<engine::Key> KeyOfBrowserName(std::string_view name) {
  // Paste and Quit have an empty browser name; without this check an empty name would match Paste,
  // the first of them.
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

namespace {

// One empty place is enough to fail, so only a row with the same text in all its places passes, as
// Ctrl+Q does.
bool SameEverywhere(const KeyRow& row) {
  for (std::string_view does : row.does)
    if (does.empty() || does != row.does[0]) return false;
  return true;
}

void AddLine(std::vector<KeyGuideLine>& lines, std::string_view label, std::string_view does) {
  for (KeyGuideLine& line : lines)
    if (line.does == does) {
      // Inputs that do the same share a line, placed where the first stood: in the grid, ← and
      // Page Up become "← / Page Up".
      line.keys += " / " + std::string(label);
      return;
    }
  lines.push_back({std::string(label), does});
}

// Width in characters as a terminal shows them: one per code point.
size_t Columns(const std::string& utf8) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the three bytes of "←"
  // count as one.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::vector<KeyGuideSection> KeyGuide() {
  std::vector<KeyGuideSection> guide{{"Everywhere", {}}};
  // Section 0 is "Everywhere", so place p lands in section p + 1; the headings must keep the order
  // of the table's descriptions.
  for (std::string_view heading : KEY_PLACE_HEADINGS) guide.push_back({heading, {}});
  for (const KeyRow& row : KeyTable()) {
    if (SameEverywhere(row)) {
      AddLine(guide[0].lines, row.label, row.does[0]);
      continue;
    }
    for (int place = 0; place < KEY_PLACES; ++place)
      if (!row.does[place].empty()) AddLine(guide[place + 1].lines, row.label, row.does[place]);
  }
  return guide;
}

std::string KeyGuideText(int column) {
  std::string text;
  for (const KeyGuideSection& section : KeyGuide()) {
    text += "  " + std::string(section.heading) + ":\n";
    for (const KeyGuideLine& line : section.lines) {
      // Comparing first keeps the unsigned subtraction from wrapping. With column 20, "← / Page
      // Up" takes 11 and gets 9 spaces; keys of 20 or more still get one.
      const size_t pad =
          Columns(line.keys) < static_cast<size_t>(column) ? column - Columns(line.keys) : 1;
      text += "    " + line.keys + std::string(pad, ' ') + std::string(line.does) + "\n";
    }
  }
  return text;
}

}  // namespace scenes
