// The catalog that ships with the app: skins with ids 0 … SKIN_COUNT − 1. The generator makes
// exactly these, the main screen pages through them and the tests count on them.
//
// Every name and path of a catalog image is made here: skin `id` is the image resource
// "Skins/<id>", the file <assets>/Skins/<id>.png, and shows as "# <id + 1>". The resource store
// learns which of its names are skins (and so must be 64×64 or 64×32) from IsSkinResource.
#pragma once

#include <string>
#include <string_view>

#include "skin_model/skin_layout.h"

namespace skin_catalog {

inline constexpr int SKIN_COUNT = 2021;

// The folder of the asset tree that holds the catalog images.
inline constexpr std::string_view FOLDER = "Skins";
// The blank 64×64 template that skins of the older layout are widened onto (EmptySkin.png).
inline constexpr std::string_view EMPTY_SKIN = "EmptySkin";

inline std::string ResourceName(int id) { return std::string(FOLDER) + "/" + std::to_string(id); }

inline std::string FilePath(const std::string& assetDir, int id) {
  return assetDir + "/" + ResourceName(id) + ".png";
}

// What a player reads as the skin's number.
inline std::string NumberText(int id) { return "# " + std::to_string(id + 1); }

inline bool IsSkinResource(std::string_view name) {
  return (name.size() > FOLDER.size() && name.starts_with(FOLDER) && name[FOLDER.size()] == '/') ||
         name == EMPTY_SKIN;
}

// The front of the head's first layer in a skin image `imageHeight` pixels high (64, or 32 for
// the older layout), with the origin at the bottom-left as a Surface counts.
inline constexpr skin_layout::Rect HeadFront(int imageHeight) {
  const skin_layout::Rect r = skin_layout::HEAD.base.FaceRect(skin_layout::Face::FRONT);
  return {r.x, imageHeight - r.y - r.h, r.w, r.h};
}

}  // namespace skin_catalog
