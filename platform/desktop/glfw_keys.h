// The desktop's keys: which GLFW key, with which modifiers, is which engine key of the key table
// (scenes/key_table.h). The digits of the main row and of the keypad both count; their text
// still arrives as typed characters.
#pragma once

#include <optional>

#include "engine/input.h"

namespace desktop {

std::optional<engine::Key> KeyOfGlfw(int glfwKey, int mods);

}  // namespace desktop
