// The web page's home-screen icon: a catalog skin's face (the head's front with its second
// layer over it), scaled up by whole pixels and centred on the app's bar colour, small enough to
// stay inside the circle a launcher may cut the icon to.
#pragma once

#include <optional>
#include <string>

#include "engine/texture.h"

namespace web_icons {

// `size` × `size` pixels; null with `error` set when `skin` is not a 64 × 64 or 64 × 32 skin.
std::optional<engine::Texture> FaceIcon(const engine::Texture& skin, int size, std::string& error);

}  // namespace web_icons
