// The catalog that ships with the app: skins with ids 0 … SKIN_COUNT − 1. The generator makes
// exactly these, the main screen pages through them and the tests count on them.
#pragma once

namespace skin_catalog {

inline constexpr int SKIN_COUNT = 2021;

}  // namespace skin_catalog
