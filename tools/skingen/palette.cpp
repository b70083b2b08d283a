/*
 * Holds the colour tables and the arithmetic that turns one base colour into a ramp of darker and
 * lighter tones. A base comes from a family span or from the skin, hair and eye pickers, may be
 * shifted by Jitter or Mix, and then goes to MakeRamp or MakeSkinRamp, which differ only in their
 * tints. Rgb holds ints that may stray outside 0..255 during this work; they are clamped only when
 * stored as Rgba tones.
 */
#include "tools/skingen/palette.h"

#include <algorithm>

namespace skingen {
namespace {

// Weights (of 256) towards the tint for shades -3..-1 and towards the light for 1..3.
constexpr std::array<int, RAMP_STEPS> SHADOW_WEIGHTS{46, 88, 128};
// No weight in either table exceeds 128 of 256, so even the outermost tones keep at least half of
// the base colour.
constexpr std::array<int, RAMP_STEPS> LIGHT_WEIGHTS{34, 70, 110};

// Shadows lean towards blue and lights towards cream instead of pure black and white, so a ramp
// shifts in hue as well as brightness.
constexpr Rgb COOL_SHADOW{22, 18, 48};
constexpr Rgb WARM_LIGHT{255, 248, 226};
// Skin gets a reddish shadow, as the blue one would pull faces towards grey.
constexpr Rgb SKIN_SHADOW{92, 34, 38};
constexpr Rgb SKIN_LIGHT{255, 240, 222};

// When adding a colour to a table, raise its array size too: a size too small fails to compile,
// and one too large leaves default entries at the end that could be picked.
constexpr std::array<Rgb, 12> SKIN_TONES{{{255, 224, 204},
                                          {248, 211, 184},
                                          {240, 198, 164},
                                          {232, 184, 146},
                                          {218, 168, 124},
                                          {198, 145, 102},
                                          {178, 124, 84},
                                          {156, 104, 70},
                                          {132, 86, 58},
                                          {110, 70, 48},
                                          {88, 56, 40},
                                          {70, 44, 34}}};

constexpr std::array<Rgb, 11> NATURAL_HAIR{{{28, 24, 28},
                                            {52, 36, 30},
                                            {80, 52, 34},
                                            {112, 74, 44},
                                            {146, 104, 62},
                                            {134, 58, 30},
                                            {190, 96, 44},
                                            {214, 172, 96},
                                            {236, 212, 150},
                                            {150, 148, 152},
                                            {226, 224, 226}}};

constexpr std::array<Rgb, 8> DYED_HAIR{{{232, 112, 170},
                                        {74, 124, 222},
                                        {44, 170, 168},
                                        {146, 84, 206},
                                        {96, 184, 92},
                                        {206, 44, 58},
                                        {248, 180, 206},
                                        {170, 220, 236}}};

constexpr std::array<Rgb, 9> EYES{{{96, 58, 30},
                                   {62, 38, 22},
                                   {130, 110, 50},
                                   {58, 138, 72},
                                   {60, 110, 200},
                                   {104, 168, 228},
                                   {112, 124, 138},
                                   {40, 40, 48},
                                   {132, 72, 170}}};

constexpr std::array<Rgb, 10> BRIGHTS{{{214, 52, 52},
                                       {236, 128, 36},
                                       {240, 200, 48},
                                       {72, 170, 72},
                                       {40, 156, 196},
                                       {52, 96, 206},
                                       {134, 70, 196},
                                       {222, 78, 150},
                                       {30, 170, 140},
                                       {250, 250, 246}}};

constexpr std::array<Rgb, 8> PASTELS{{{244, 176, 190},
                                      {250, 214, 160},
                                      {250, 240, 170},
                                      {176, 222, 176},
                                      {166, 210, 236},
                                      {196, 180, 232},
                                      {236, 196, 230},
                                      {170, 230, 214}}};

constexpr std::array<Rgb, 8> DARKS{{{34, 34, 40},
                                    {40, 48, 82},
                                    {70, 30, 40},
                                    {30, 62, 46},
                                    {64, 64, 70},
                                    {58, 40, 30},
                                    {48, 30, 72},
                                    {26, 56, 72}}};

constexpr std::array<Rgb, 7> NEUTRALS{{{240, 238, 230},
                                       {206, 204, 198},
                                       {150, 150, 152},
                                       {92, 92, 98},
                                       {44, 44, 50},
                                       {214, 196, 160},
                                       {168, 140, 104}}};

constexpr std::array<Rgb, 5> DENIMS{
    {{58, 86, 140}, {44, 62, 104}, {96, 128, 176}, {40, 42, 56}, {130, 150, 176}}};

constexpr std::array<Rgb, 8> EARTHS{{{160, 132, 84},
                                     {120, 90, 56},
                                     {96, 104, 60},
                                     {140, 72, 40},
                                     {194, 170, 120},
                                     {84, 60, 40},
                                     {110, 120, 88},
                                     {176, 110, 60}}};

constexpr std::array<Rgb, 8> JEWELS{{{120, 30, 44},
                                     {34, 60, 130},
                                     {30, 100, 70},
                                     {92, 40, 130},
                                     {20, 100, 110},
                                     {150, 70, 20},
                                     {60, 30, 90},
                                     {170, 40, 80}}};

constexpr std::array<Rgb, 4> METALS{
    {{176, 182, 192}, {132, 138, 150}, {196, 196, 186}, {100, 104, 116}}};

// The third entry is a pale grey, so crowns and wizard trim can come out silvery.
constexpr std::array<Rgb, 3> GOLDS{{{232, 184, 60}, {214, 160, 52}, {200, 200, 210}}};

// The clamp must come before the cast, because uint8_t wraps: a jittered 262 would become 6
// instead of 255.
uint8_t Channel(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

Rgba ToRgba(Rgb c) { return {Channel(c.r), Channel(c.g), Channel(c.b), 255}; }

Ramp MakeRampWith(Rgb base, Rgb shadowTint, Rgb lightTint) {
  Ramp ramp;
  ramp.tones[RAMP_STEPS] = ToRgba(base);
  // Works outwards from the base in the middle: i = 0 fills shades -1 and 1, and the last step
  // fills the two ends.
  for (int i = 0; i < RAMP_STEPS; ++i) {
    // With the cool tint, a base red of 200 gives (200 * 210 + 22 * 46) / 256 = 168 at shade -1.
    ramp.tones[RAMP_STEPS - 1 - i] = ToRgba(Mix(base, shadowTint, SHADOW_WEIGHTS[i]));
    ramp.tones[RAMP_STEPS + 1 + i] = ToRgba(Mix(base, lightTint, LIGHT_WEIGHTS[i]));
  }
  return ramp;
}

}  // namespace

Rgba Ramp::At(int shade) const {
  // Shades beyond the ramp return its darkest or lightest tone instead of reading outside the
  // array. Adding RAMP_STEPS maps -3..3 onto indices 0..6.
  return tones[static_cast<size_t>(std::clamp(shade, -RAMP_STEPS, RAMP_STEPS) + RAMP_STEPS)];
}

Rgb Jitter(Rng& rng, Rgb c, int amount) {
  // The shared shift changes brightness, and the small extra one per channel nudges the hue. A
  // channel moves by at most amount + 2 and may leave 0..255 here.
  const int shift = rng.Range(-amount, amount);
  // A braced list is evaluated left to right, so red, green and blue take their draws in a fixed
  // order; function arguments would not promise that.
  return {c.r + shift + rng.Range(-2, 2), c.g + shift + rng.Range(-2, 2),
          c.b + shift + rng.Range(-2, 2)};
}

// Gives back the clamped base, not the exact colour passed to MakeRamp: a red of 262 returns as
// 255.
Rgb BaseOf(const Ramp& ramp) {
  const Rgba c = ramp.At(0);
  return {c.r, c.g, c.b};
}

Rgb Mix(Rgb a, Rgb b, int weightOfB256) {
  // Weight 0 gives a and 256 gives b. The division drops the fraction: 52 moved 120/256 towards
  // 255 is 147.16, stored as 147.
  auto lerp = [&](int x, int y) { return (x * (256 - weightOfB256) + y * weightOfB256) / 256; };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

Ramp MakeRamp(Rgb base) { return MakeRampWith(base, COOL_SHADOW, WARM_LIGHT); }

Ramp MakeSkinRamp(Rgb base) { return MakeRampWith(base, SKIN_SHADOW, SKIN_LIGHT); }

Rgb PickSkinTone(Rng& rng) { return Jitter(rng, rng.Pick(std::span<const Rgb>(SKIN_TONES)), 5); }

Rgb PickHairColour(Rng& rng) {
  // Dyed hair, at 16%, gets a wider jitter than natural hair. The early return means just one of
  // the two tables is drawn from.
  if (rng.Chance(16)) return Jitter(rng, rng.Pick(std::span<const Rgb>(DYED_HAIR)), 8);
  return Jitter(rng, rng.Pick(std::span<const Rgb>(NATURAL_HAIR)), 6);
}

Rgb PickEyeColour(Rng& rng) { return Jitter(rng, rng.Pick(std::span<const Rgb>(EYES)), 6); }

// These spans point at constexpr arrays at namespace scope, which last as long as the program, so
// a returned span does not dangle.
std::span<const Rgb> Brights() { return BRIGHTS; }
std::span<const Rgb> Pastels() { return PASTELS; }
std::span<const Rgb> Darks() { return DARKS; }
std::span<const Rgb> Neutrals() { return NEUTRALS; }
std::span<const Rgb> Denims() { return DENIMS; }
std::span<const Rgb> Earths() { return EARTHS; }
std::span<const Rgb> Jewels() { return JEWELS; }
std::span<const Rgb> Metals() { return METALS; }
std::span<const Rgb> Golds() { return GOLDS; }

}  // namespace skingen
