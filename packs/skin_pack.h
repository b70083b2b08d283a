// A skin pack as the game imports it (a .mcpack): the names and bytes of the files inside the
// archive, made here once for every front end, whose zip service only wraps them. Also the
// pack's identity (two UUIDs made once, a version raised on every export) kept in the
// preference store, so a second export updates the pack in the game instead of adding one.
#pragma once

#include <string>
#include <vector>

#include "engine/services.h"
#include "skin_model/skin_image.h"

namespace packs {

// One skin of a pack: `key` names its texture and lang entry (ASCII from ids, never from a
// user's file name); `name` is shown in the game as plain text; `image` is 64×64.
struct PackSkin {
  std::string key;
  std::string name;
  skin_model::SkinImage image;
};

struct PackIdentity {
  std::string headerUuid;
  std::string moduleUuid;
  int version = 1;  // the last of [1, 0, N]
};

struct PackInfo {
  std::string title;          // shown in the game
  std::string serializeName;  // ASCII letters and digits
  PackIdentity identity;
};

inline constexpr const char* SLIM_GEOMETRY = "geometry.humanoid.customSlim";
inline constexpr const char* CLASSIC_GEOMETRY = "geometry.humanoid.custom";

// manifest.json, skins.json, texts/en_US.lang and one PNG a skin, in that order.
std::vector<engine::ZipEntry> BuildSkinPack(const PackInfo& info,
                                            const std::vector<PackSkin>& skins);

// The identity kept under `keyPrefix`: made on first use, its version one higher each call.
PackIdentity NextPackIdentity(engine::PreferenceStore& prefs, engine::Random& random,
                              const std::string& keyPrefix);

// A random version-4 UUID in its usual lower-case text form.
std::string RandomUuid(engine::Random& random);

// `text` as one line of a lang file: line breaks and other control characters taken out.
std::string LangText(const std::string& text);

}  // namespace packs
