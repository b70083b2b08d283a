// Every key the app answers and what it does where: the one table that the front ends map their
// keys from (the browser's KeyboardEvent.key names, the drive protocol's names; the desktop's
// GLFW keys are checked against it), and that --help, the README and the in-app list of keys
// are written from. A row may also stand for a typed character ("?") or for input that is no key
// (the wheel, a drag, a dropped file), which then has no names.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"

namespace scenes {

// Where a key does something: a screen, a panel, or the text field that has the keys; and on
// whatever control the focus ring is on (engine/focus.h), on any screen or panel, where a key
// does this before what it does on the screen itself.
enum KeyPlace { ON_WELCOME, ON_GRID, ON_VIEWER, ON_ALERT, IN_REASON_FIELD, WITH_RING, KEY_PLACES };
inline constexpr std::array<std::string_view, KEY_PLACES> KEY_PLACE_NAMES = {
    "welcome", "grid", "viewer", "alert", "reason", "ring"};
inline constexpr std::array<std::string_view, KEY_PLACES> KEY_PLACE_HEADINGS = {
    "On the welcome screen",
    "On the grid",
    "In the viewer",
    "On an alert",
    "In the report's reason box",
    "With the focus ring (Tab shows it)"};

struct KeyName {
  engine::Key key;
  std::string_view drive;    // the drive protocol's name
  std::string_view browser;  // the browser's KeyboardEvent.key; "" where the browser does it
};

struct KeyRow {
  std::string_view label;  // as a person names the key: "Page Up", "0–9"
  std::vector<KeyName> keys;
  std::string_view typed;  // a character that, typed, does the same ("?"), or ""
  std::array<std::string_view, KEY_PLACES> does;  // "" where the key does nothing
};

const std::vector<KeyRow>& KeyTable();

// What a shown ad does with the keys, which the in-app list and --help say beside the table.
inline constexpr std::string_view KEYS_UNDER_AN_AD =
    "While an ad shows, Esc closes it (or skips its video once Skip shows), the focus ring "
    "moves between its × and Skip, and other keys do nothing.";

std::optional<engine::Key> KeyOfDriveName(std::string_view name);
std::optional<engine::Key> KeyOfBrowserName(std::string_view name);
// The drive protocol's names, in the table's order, joined by ", ".
std::string DriveKeyNames();

// The table as a person reads it, place by place: keys that do the same there share a line
// ("← or Page Up: previous page"), and a key that does the same in every place is listed once,
// under "Everywhere". The in-app list, --help and the README show this.
struct KeyGuideLine {
  std::string keys;
  std::string_view does;
};
struct KeyGuideSection {
  std::string_view heading;
  std::vector<KeyGuideLine> lines;
};
std::vector<KeyGuideSection> KeyGuide();
// The guide as plain text lines, each key padded to `column` characters, indented by two.
std::string KeyGuideText(int column);

}  // namespace scenes
