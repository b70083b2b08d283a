#include "tools/skingen/skin.h"

#include "tools/skingen/layout.h"
#include "tools/skingen/look.h"
#include "tools/skingen/parts.h"
#include "tools/skingen/rng.h"
#include "tools/skingen/surface.h"

namespace skingen {
namespace {

// Distinct streams for the layout choice and the look, so tuning the odds of one never
// reshuffles the other.
constexpr uint64_t LAYOUT_SALT = 0x6C65676163795F31ULL;
constexpr uint64_t LOOK_SALT = 0x736B696E6C6F6F6BULL;
constexpr int LEGACY_PERCENT = 20;

// splitmix64 streams seeded with neighbouring states overlap (id n+1 would replay id n shifted
// by one draw), so each id's seed is scrambled first.
uint64_t LookSeed(int id) { return Rng(LOOK_SALT ^ static_cast<uint64_t>(id)).Next(); }

void PaintModernLayers(Image& image, const Look& look) {
  MirrorCuboid(image, RIGHT_ARM.base, LEFT_ARM.base);
  MirrorCuboid(image, RIGHT_LEG.base, LEFT_LEG.base);
  PaintBodyOverlay(image, look);
  PaintArmOverlay(image, look);
  PaintLegOverlay(image, look);
  MirrorCuboid(image, RIGHT_ARM.overlay, LEFT_ARM.overlay);
  MirrorCuboid(image, RIGHT_LEG.overlay, LEFT_LEG.overlay);
}

}  // namespace

bool IsLegacySkin(int id) {
  Rng rng(LAYOUT_SALT ^ static_cast<uint64_t>(id));
  return rng.Chance(LEGACY_PERCENT);
}

Image GenerateSkin(int id) {
  const bool legacy = IsLegacySkin(id);
  const Look look = RollLook(LookSeed(id));
  Image image(SKIN_WIDTH, legacy ? LEGACY_HEIGHT : SKIN_HEIGHT);
  PaintHead(image, look);
  PaintHeadOverlay(image, look);
  PaintBody(image, look);
  PaintArm(image, look);
  PaintLeg(image, look);
  if (!legacy) PaintModernLayers(image, look);
  return image;
}

Image MakeEmptySkin() { return Image(SKIN_WIDTH, SKIN_HEIGHT); }

}  // namespace skingen
