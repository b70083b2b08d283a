#pragma once

#include <array>
#include <span>

#include "tools/skingen/image.h"
#include "tools/skingen/rng.h"

namespace skingen {

struct Rgb {
  int r;
  int g;
  int b;
};

constexpr int RAMP_STEPS = 3;

// Seven hand-shading tones around a base colour: At(0) is the base, At(-3) the deepest
// shadow, At(3) the brightest highlight. Out-of-range shades clamp, so painters can stack
// shading terms freely.
struct Ramp {
  std::array<Rgba, 2 * RAMP_STEPS + 1> tones{};
  Rgba At(int shade) const;
};

// Shadows lean towards a cool tint and highlights towards a warm one, as pixel artists do;
// skin uses a warm shadow so faces don't turn grey.
Ramp MakeRamp(Rgb base);
Ramp MakeSkinRamp(Rgb base);

Rgb Mix(Rgb a, Rgb b, int weightOfB256);
// Small per-skin variation so two skins drawing the same table entry still differ.
Rgb Jitter(Rng& rng, Rgb c, int amount);
Rgb BaseOf(const Ramp& ramp);

Rgb PickSkinTone(Rng& rng);
Rgb PickHairColour(Rng& rng);
Rgb PickEyeColour(Rng& rng);

// Outfit colour families; archetypes draw from the ones that suit them so outfits look chosen.
std::span<const Rgb> Brights();
std::span<const Rgb> Pastels();
std::span<const Rgb> Darks();
std::span<const Rgb> Neutrals();
std::span<const Rgb> Denims();
std::span<const Rgb> Earths();
std::span<const Rgb> Jewels();
std::span<const Rgb> Metals();
std::span<const Rgb> Golds();

}  // namespace skingen
