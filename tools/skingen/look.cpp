/*
 * Turns a seed into a full description of one character. RollLook creates one Rng and passes it by
 * reference through the pickers, so adding, removing or moving a draw changes what later pickers
 * get for the same seed. The archetype is drawn first because it sets odds for face, hair and
 * headwear and chooses the outfit. Hat fabric, hat trim and lip colour come last, since they read
 * fields already stored in the Look.
 */
#include "tools/skingen/look.h"

#include <array>
#include <span>

namespace skingen {
namespace {

struct Weighted {
  int value;
  int weight;
};

// Tables of weights instead of chained ifs keep the odds readable and tunable in one place.
int PickWeighted(Rng& rng, std::span<const Weighted> table) {
  int total = 0;
  for (const Weighted& w : table) total += w.weight;
  // With a roll in 0..total-1 the loop below stops inside the table, since each miss subtracts the
  // weight it passed. For the eye weights 48, 14 and 38, a roll of 50 misses CLASSIC, becomes 2,
  // and 2 < 14 picks SIDEWAYS.
  int roll = rng.Below(total);
  for (const Weighted& w : table) {
    if (roll < w.weight) return w.value;
    roll -= w.weight;
  }
  // Reached only if the roll was not below the total. back() needs a table with at least one
  // entry.
  return table.back().value;
}

// Weighted keeps plain ints, so the compiler cannot check that E is the enum the table was built
// from; the caller must name the matching one.
template <typename E, size_t N>
E PickEnum(Rng& rng, const std::array<Weighted, N>& table) {
  return static_cast<E>(PickWeighted(rng, table));
}

template <typename E>
constexpr Weighted W(E value, int weight) {
  return {static_cast<int>(value), weight};
}

Archetype PickArchetype(Rng& rng) {
  using A = Archetype;
  // The weights add up to 100, so each reads as a percentage.
  constexpr std::array<Weighted, 10> table{
      W(A::CASUAL, 22), W(A::HOODIE, 14), W(A::SUIT, 9),      W(A::KNIGHT, 8), W(A::WIZARD, 8),
      W(A::DRESS, 13),  W(A::SPORTY, 10), W(A::EXPLORER, 10), W(A::ROBOT, 3),  W(A::ZOMBIE, 3)};
  return PickEnum<A>(rng, table);
}

Ramp PickSkin(Rng& rng, Archetype archetype) {
  if (archetype == Archetype::ZOMBIE) {
    constexpr std::array<Rgb, 3> greens{{{104, 156, 88}, {92, 140, 96}, {126, 160, 100}}};
    return MakeSkinRamp(rng.Pick(std::span<const Rgb>(greens)));
  }
  return MakeSkinRamp(PickSkinTone(rng));
}

// RollHair also uses this to decide whether a shaved head suits the archetype, so a change here
// alters hair as well as beards.
bool MayHaveFacialHair(Archetype a) {
  return a != Archetype::DRESS && a != Archetype::ROBOT && a != Archetype::ZOMBIE;
}

FacialHair PickFacialHair(Rng& rng, Archetype archetype) {
  if (!MayHaveFacialHair(archetype)) return FacialHair::NONE;
  // A wizard who misses the 55% roll still goes through the common table, so about 33% (74% of the
  // remaining 45%) have no facial hair.
  if (archetype == Archetype::WIZARD && rng.Chance(55)) return FacialHair::LONG_BEARD;
  using F = FacialHair;
  constexpr std::array<Weighted, 4> table{W(F::NONE, 74), W(F::STUBBLE, 8), W(F::MOUSTACHE, 7),
                                          W(F::BEARD, 11)};
  return PickEnum<F>(rng, table);
}

FaceStyle RollFace(Rng& rng, Archetype archetype) {
  FaceStyle f;
  constexpr std::array<Weighted, 3> eyes{W(EyeStyle::CLASSIC, 48), W(EyeStyle::SIDEWAYS, 14),
                                         W(EyeStyle::TALL, 38)};
  constexpr std::array<Weighted, 4> brows{W(BrowStyle::FULL, 45), W(BrowStyle::SHORT, 30),
                                          W(BrowStyle::ANGRY, 10), W(BrowStyle::NONE, 15)};
  constexpr std::array<Weighted, 5> mouths{W(MouthStyle::SMALL, 30), W(MouthStyle::WIDE, 14),
                                           W(MouthStyle::SMILE, 32), W(MouthStyle::GRIN, 10),
                                           W(MouthStyle::SMIRK, 14)};
  f.eyes = PickEnum<EyeStyle>(rng, eyes);
  f.brows = PickEnum<BrowStyle>(rng, brows);
  f.mouth = PickEnum<MouthStyle>(rng, mouths);
  f.facialHair = PickFacialHair(rng, archetype);
  const int glassesRoll = rng.Below(100);
  f.glasses = glassesRoll < 9 ? Glasses::ROUND : glassesRoll < 15 ? Glasses::SHADES : Glasses::NONE;
  f.nose = rng.Chance(70);
  f.blush = rng.Chance(archetype == Archetype::DRESS ? 45 : 15);
  f.freckles = rng.Chance(12);
  // The && stops early, so a face with facial hair gets no lipstick and spends no draw on it.
  f.lipstick =
      f.facialHair == FacialHair::NONE && rng.Chance(archetype == Archetype::DRESS ? 45 : 10);
  f.lashes = rng.Chance(archetype == Archetype::DRESS ? 40 : 10);
  // The draws above are already spent; the reset only discards their results. Brows and nose need
  // explicit values because their defaults are FULL and true.
  if (archetype == Archetype::ROBOT) {
    f = FaceStyle{};
    f.eyes = EyeStyle::GLOW;
    f.mouth = MouthStyle::GRILLE;
    f.brows = BrowStyle::NONE;
    f.nose = false;
  }
  return f;
}

int LongHairChance(Archetype archetype) {
  switch (archetype) {
    case Archetype::DRESS:
      return 70;
    case Archetype::WIZARD:
      return 45;
    case Archetype::SUIT:
    case Archetype::KNIGHT:
      return 15;
    default:
      return 30;
  }
}

// Reads fringe and sideLength, so RollHair must set both before calling it. Sides of 8 rows allow
// just LONG or PONYTAIL, unless the spiky roll wins first.
HairVolume PickVolume(Rng& rng, const HairStyle& h) {
  if (h.fringe == Fringe::SPIKY && rng.Chance(60)) return HairVolume::SPIKES;
  if (h.sideLength >= 8) return rng.Chance(75) ? HairVolume::LONG : HairVolume::PONYTAIL;
  using V = HairVolume;
  constexpr std::array<Weighted, 4> table{W(V::NONE, 55), W(V::PUFFY, 20), W(V::PONYTAIL, 15),
                                          W(V::BUNS, 10)};
  return PickEnum<V>(rng, table);
}

HairStyle RollHair(Rng& rng, Archetype archetype) {
  using F = Fringe;
  constexpr std::array<Weighted, 7> fringes{W(F::FLAT, 18),  W(F::SWEPT, 24), W(F::PARTED, 16),
                                            W(F::BANGS, 15), W(F::SPIKY, 11), W(F::BUZZ, 11),
                                            W(F::BALD, 5)};
  HairStyle h;
  h.fringe = PickEnum<Fringe>(rng, fringes);
  // Zombies fail the facial hair test but may still be bald or buzzed, so they are added back. For
  // DRESS the swap below raises SWEPT from 24 to 40 in 100.
  const bool shavedFits = MayHaveFacialHair(archetype) || archetype == Archetype::ZOMBIE;
  if ((h.fringe == F::BALD || h.fringe == F::BUZZ) && !shavedFits) h.fringe = F::SWEPT;
  h.sweptRight = rng.Chance(50);
  h.strands = static_cast<uint32_t>(rng.Next());
  const bool shaved = h.fringe == F::BUZZ || h.fringe == F::BALD;
  // The medium length is tried only after long hair fails: with a 30% long chance it gets 35% of
  // the remaining 70%, about 24.5%. Shaved heads skip both rolls.
  if (!shaved && rng.Chance(LongHairChance(archetype))) {
    h.faceFrame = rng.Range(5, 8);
    h.sideLength = 8;
    h.backLength = 8;
  } else if (!shaved && rng.Chance(35)) {
    h.faceFrame = rng.Range(3, 4);
    h.sideLength = 5;
    h.backLength = 8;
  } else {
    h.sideLength = shaved ? 2 : 3;
    h.backLength = shaved ? 4 : rng.Range(5, 7);
  }
  h.volume = shaved ? HairVolume::NONE : PickVolume(rng, h);
  // These positional values must follow the field order of HairStyle, so reordering that struct
  // would silently change what the numbers mean.
  if (archetype == Archetype::ROBOT)
    h = HairStyle{Fringe::BALD, false, 0, 0, 0, HairVolume::NONE, 0};
  return h;
}

Headwear PickHeadwear(Rng& rng, Archetype archetype) {
  using H = Headwear;
  switch (archetype) {
    case Archetype::CASUAL: {
      constexpr std::array<Weighted, 5> t{W(H::NONE, 58), W(H::CAP, 16), W(H::BEANIE, 11),
                                          W(H::HEADPHONES, 8), W(H::BOW, 7)};
      return PickEnum<H>(rng, t);
    }
    case Archetype::HOODIE: {
      constexpr std::array<Weighted, 4> t{W(H::HOOD, 50), W(H::NONE, 32), W(H::BEANIE, 10),
                                          W(H::HEADPHONES, 8)};
      return PickEnum<H>(rng, t);
    }
    case Archetype::KNIGHT: {
      constexpr std::array<Weighted, 3> t{W(H::HELMET, 65), W(H::NONE, 20), W(H::CROWN, 15)};
      return PickEnum<H>(rng, t);
    }
    case Archetype::WIZARD: {
      constexpr std::array<Weighted, 3> t{W(H::WIZARD_HAT, 60), W(H::HOOD, 25), W(H::NONE, 15)};
      return PickEnum<H>(rng, t);
    }
    case Archetype::DRESS: {
      constexpr std::array<Weighted, 4> t{W(H::NONE, 45), W(H::BOW, 32), W(H::CROWN, 10),
                                          W(H::HEADBAND, 13)};
      return PickEnum<H>(rng, t);
    }
    case Archetype::SPORTY: {
      constexpr std::array<Weighted, 3> t{W(H::HEADBAND, 35), W(H::CAP, 30), W(H::NONE, 35)};
      return PickEnum<H>(rng, t);
    }
    case Archetype::EXPLORER:
      return rng.Chance(55) ? H::WIZARD_HAT : H::NONE;
    case Archetype::ROBOT:
      return rng.Chance(60) ? H::ANTENNA : H::NONE;
    default:
      return H::NONE;
  }
}

Fabric PickHatFabric(Rng& rng, const Look& look) {
  switch (look.headwear) {
    // A SHEEN top, as the wizard has, is copied whole; other tops lend only their ramp and the
    // hood becomes KNIT.
    case Headwear::HOOD:
      return look.outfit.top.texture == Texture::SHEEN
                 ? look.outfit.top
                 : Fabric{look.outfit.top.ramp, Texture::KNIT};
    case Headwear::HELMET:
      return look.outfit.top;
    case Headwear::CROWN:
      return {MakeRamp(rng.Pick(Golds())), Texture::PLAIN};
    case Headwear::WIZARD_HAT:
      if (look.archetype == Archetype::EXPLORER)
        return {MakeRamp(rng.Pick(Earths())), Texture::TWEED};
      return {look.outfit.top.ramp, Texture::SHEEN};
    case Headwear::BEANIE:
      return {MakeRamp(rng.Pick(rng.Chance(50) ? Brights() : Darks())), Texture::KNIT};
    case Headwear::ANTENNA:
      return {MakeRamp(rng.Pick(Metals())), Texture::PLAIN};
    // NONE lands here too, so a bare head still gets a hat fabric and spends the draws for it.
    default:
      return {MakeRamp(rng.Pick(rng.Chance(60) ? Brights() : Pastels())), Texture::PLAIN};
  }
}

Fabric PickHatTrim(Rng& rng, const Look& look) {
  if (look.headwear == Headwear::WIZARD_HAT || look.headwear == Headwear::HOOD) {
    return look.outfit.trim;
  }
  if (look.headwear == Headwear::ANTENNA) return look.outfit.trim;
  return {MakeRamp(rng.Pick(rng.Chance(50) ? Neutrals() : Brights())), Texture::PLAIN};
}

Ramp PickLip(Rng& rng, const Look& look) {
  if (look.face.lipstick) {
    constexpr std::array<Rgb, 4> lipsticks{
        {{196, 40, 64}, {220, 96, 140}, {150, 50, 110}, {180, 70, 60}}};
    return MakeRamp(rng.Pick(std::span<const Rgb>(lipsticks)));
  }
  // Redder rather than just darker, so mouths still read on deep skin tones.
  const Rgba base = look.skin.At(-1);
  // For skin {198, 145, 102}, shade -1 is {178, 125, 90}. Mixing in 110/256 of the red gives {177,
  // 98, 82}: green and blue drop while red barely moves.
  return MakeRamp(Mix({base.r, base.g, base.b}, {176, 64, 72}, 110));
}

}  // namespace

Look RollLook(uint64_t seed) {
  Rng rng(seed);
  Look look;
  look.archetype = PickArchetype(rng);
  look.skin = PickSkin(rng, look.archetype);
  look.hair = MakeRamp(PickHairColour(rng));
  look.eye = MakeRamp(PickEyeColour(rng));
  look.face = RollFace(rng, look.archetype);
  look.hairStyle = RollHair(rng, look.archetype);
  // Must precede the hat pickers, which borrow its top and trim, and the robot's skin, which is
  // rebuilt from the top ramp.
  look.outfit = RollOutfit(rng, look.archetype);
  // A robot's "skin" is its head and hand plating, so it must match the body plating.
  if (look.archetype == Archetype::ROBOT)
    look.skin = MakeRamp(Mix(BaseOf(look.outfit.top.ramp), {255, 255, 255}, 20));
  look.headwear = PickHeadwear(rng, look.archetype);
  look.hat = PickHatFabric(rng, look);
  look.hatTrim = PickHatTrim(rng, look);
  // Mixes from the skin, so it has to run after the robot's plating has replaced the rolled tone.
  look.lip = PickLip(rng, look);
  return look;
}

}  // namespace skingen
