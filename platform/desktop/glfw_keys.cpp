/*
 * Translates a GLFW key code and its modifier bits into an engine key, keeping no state. Key
 * combinations and Tab are decided first, then the two digit ranges, then a table of keys whose
 * modifiers do not matter. A key that matches nothing gives an empty optional, which the window's
 * key callback ignores.
 */
#include "platform/desktop/glfw_keys.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace desktop {

namespace {

struct KeyPair {
  int glfw;
  engine::Key key;
};

constexpr KeyPair KEYS[] = {{GLFW_KEY_ESCAPE, engine::Key::Escape},
                            {GLFW_KEY_BACKSPACE, engine::Key::Backspace},
                            {GLFW_KEY_DELETE, engine::Key::Delete},
                            {GLFW_KEY_LEFT, engine::Key::Left},
                            {GLFW_KEY_RIGHT, engine::Key::Right},
                            {GLFW_KEY_UP, engine::Key::Up},
                            {GLFW_KEY_DOWN, engine::Key::Down},
                            {GLFW_KEY_HOME, engine::Key::Home},
                            {GLFW_KEY_END, engine::Key::End},
                            {GLFW_KEY_ENTER, engine::Key::Enter},
                            {GLFW_KEY_KP_ENTER, engine::Key::Enter},
                            {GLFW_KEY_PAGE_UP, engine::Key::PageUp},
                            {GLFW_KEY_PAGE_DOWN, engine::Key::PageDown},
                            {GLFW_KEY_SPACE, engine::Key::Space},
                            {GLFW_KEY_F1, engine::Key::F1}};

}  // namespace

std::optional<engine::Key> KeyOfGlfw(int glfwKey, int mods) {
  // Bit tests, so additional modifiers do no harm: Ctrl+Shift+Q still quits.
  const bool ctrl = mods & GLFW_MOD_CONTROL, shift = mods & GLFW_MOD_SHIFT;
  if (ctrl && glfwKey == GLFW_KEY_Q) return engine::Key::Quit;
  if (glfwKey == GLFW_KEY_TAB) return shift ? engine::Key::ShiftTab : engine::Key::Tab;
  // V without Ctrl falls through to the empty result and arrives only as typed text.
  if ((ctrl && glfwKey == GLFW_KEY_V) || (shift && glfwKey == GLFW_KEY_INSERT))
    return engine::Key::Paste;
  // Relies on Digit0 to Digit9 being consecutive in the engine's enum, as GLFW's codes are: keypad
  // 7 lies 7 above its base, giving Digit0 + 7.
  for (int base : {GLFW_KEY_0, GLFW_KEY_KP_0})
    if (glfwKey >= base && glfwKey <= base + 9)
      return static_cast<engine::Key>(static_cast<int>(engine::Key::Digit0) + glfwKey - base);
  for (const KeyPair& pair : KEYS)
    if (pair.glfw == glfwKey) return pair.key;
  return std::nullopt;
}

}  // namespace desktop
