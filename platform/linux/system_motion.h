// Whether the desktop asks for less motion: GTK's gtk-enable-animations switched off in a
// settings.ini, the user's ($XDG_CONFIG_HOME, default ~/.config; gtk-4.0 before gtk-3.0) over the
// system's ($XDG_CONFIG_DIRS, default /etc/xdg), as GTK programs read it.
#pragma once

#include <optional>
#include <string>

namespace platform_linux {

bool DesktopAsksForLessMotion();
// The gtk-enable-animations value of a settings.ini text's [Settings] group: false for 0 or
// false, true for 1 or true (any case); none when the text does not say.
std::optional<bool> AnimationsSetting(const std::string& ini);

}  // namespace platform_linux
