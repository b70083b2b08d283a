/*
 * Builds the clothes for one archetype. RollOutfit picks a builder, which starts from a default
 * Outfit (the zombie from a casual one), so fields it leaves alone keep their earlier values.
 * Colours come from palette families or fixed values and become ramps through Plain or Textured.
 * Order matters inside a builder: the top is set before fabrics are copied from it, and the bottom
 * before ShoesFor compares sneakers with it. The draws share the caller's Rng, so changing one
 * shifts later results for a seed.
 */
#include <array>
#include <cstdlib>

#include "tools/skingen/look.h"

namespace skingen {
namespace {

Fabric Plain(Rgb c) { return {MakeRamp(c), Texture::PLAIN}; }
Fabric Textured(Rgb c, Texture t) { return {MakeRamp(c), t}; }

Rgb From(Rng& rng, std::span<const Rgb> family) { return rng.Pick(family); }

// Adds up the channel differences: 0 for equal colours, 765 for black against white. ShoesFor
// treats anything under 120 as too close.
int ColourDistance(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A second colour from the same family that is not the first, for two-tone designs.
Rgb OtherFrom(Rng& rng, std::span<const Rgb> family, Rgb avoid) {
  // The limit ends the loop even if the family holds nothing but the avoided colour. After four
  // repeats the fallback lightens it instead: {214, 52, 52} becomes {233, 147, 147}.
  for (int tries = 0; tries < 4; ++tries) {
    const Rgb c = rng.Pick(family);
    if (c.r != avoid.r || c.g != avoid.g || c.b != avoid.b) return c;
  }
  return Mix(avoid, {255, 255, 255}, 120);
}

std::span<const Rgb> CasualTops(Rng& rng) {
  // Five rolls in ten give Brights, three Pastels and two Neutrals.
  const int roll = rng.Below(10);
  return roll < 5 ? Brights() : roll < 8 ? Pastels() : Neutrals();
}

// Sneakers are compared with o.bottom, so it must be set before the call; boots and flats do not
// read it. Any other kind takes the sneaker branch, which is why the knight and the robot fill in
// their SABATONS themselves.
void ShoesFor(Rng& rng, Outfit& o, Shoes kind) {
  o.shoes = kind;
  if (kind == Shoes::BOOTS) {
    o.shoeFabric = Plain(From(rng, Earths()));
    o.soleFabric = Plain({44, 34, 30});
  } else if (kind == Shoes::FLATS) {
    o.shoeFabric = Plain(rng.Chance(50) ? Rgb{30, 28, 32} : From(rng, Earths()));
    o.soleFabric = Plain({24, 22, 26});
  } else {
    // Sneakers the colour of the trousers read as bare stumps, so insist on contrast.
    Rgb shoe = From(rng, Neutrals());
    // Dark denim {40, 42, 56} against {44, 44, 50} gives 4 + 2 + 6 = 12, so another shoe is drawn;
    // {92, 92, 98} gives 144 and stays.
    for (int tries = 0; tries < 4 && ColourDistance(shoe, BaseOf(o.bottom.ramp)) < 120; ++tries) {
      shoe = From(rng, rng.Chance(50) ? Brights() : Neutrals());
    }
    if (ColourDistance(shoe, BaseOf(o.bottom.ramp)) < 120) {
      const Rgb b = BaseOf(o.bottom.ramp);
      // Ensures contrast once the tries run out. The dark shoe sums to 148 and the light one to
      // 704, so trousers above 380 differ from the dark one by at least 233, and the rest from the
      // light one by at least 324.
      shoe = b.r + b.g + b.b > 380 ? Rgb{48, 46, 54} : Rgb{238, 236, 230};
    }
    o.shoeFabric = Plain(shoe);
    // The sole takes the opposite brightness: a {240, 238, 230} shoe sums to 708 and gets the dark
    // sole, while {214, 196, 160} sums to 570 and gets the light one.
    o.soleFabric = Plain(shoe.r + shoe.g + shoe.b > 600 ? Rgb{60, 60, 66} : Rgb{236, 234, 228});
  }
}

void Belt(Rng& rng, Outfit& o) {
  o.belt = true;
  o.beltFabric = Plain(rng.Chance(50) ? Rgb{92, 58, 36} : Rgb{34, 30, 32});
}

void CasualTop(Rng& rng, Outfit& o) {
  const Rgb top = From(rng, CasualTops(rng));
  o.top = Textured(top, rng.Chance(20) ? Texture::KNIT : Texture::PLAIN);
  o.trim = Plain(OtherFrom(rng, rng.Chance(50) ? Brights() : Neutrals(), top));
  // CREW is listed twice to raise its odds; these plain arrays weight by repetition, not by a
  // number.
  constexpr std::array<Neckline, 4> necks{Neckline::CREW, Neckline::CREW, Neckline::VNECK,
                                          Neckline::COLLAR};
  o.neckline = rng.Pick(std::span<const Neckline>(necks));
  // Replaces the neckline just picked, so TURTLE appears only on knitted tops.
  if (o.top.texture == Texture::KNIT && rng.Chance(40)) o.neckline = Neckline::TURTLE;
  constexpr std::array<Print, 6> prints{Print::NONE,   Print::BAND,   Print::STRIPES,
                                        Print::EMBLEM, Print::EMBLEM, Print::BUTTONS};
  o.print = rng.Pick(std::span<const Print>(prints));
  o.emblem = static_cast<Emblem>(rng.Below(6));
  o.tucked = rng.Chance(55);
  if (o.tucked) Belt(rng, o);
}

void CasualLayers(Rng& rng, Outfit& o) {
  o.jacket = rng.Chance(30);
  // Filled even without a jacket, so the jacket flag, not the fabric, tells whether one is worn.
  o.jacketFabric = rng.Chance(50) ? Textured(From(rng, Denims()), Texture::DENIM)
                                  : Plain(From(rng, rng.Chance(50) ? Darks() : Earths()));
  o.jacketSleeves = rng.Chance(75);
  constexpr std::array<Sleeves, 5> sleeves{Sleeves::SHORT, Sleeves::SHORT, Sleeves::LONG,
                                           Sleeves::LONG, Sleeves::ELBOW};
  o.sleeves = rng.Pick(std::span<const Sleeves>(sleeves));
  o.sleeveFabric = o.top;
  // A sleeved jacket covers the arms, so both sleeve length and fabric follow it. With a vest the
  // shirt's sleeves stay as rolled.
  if (o.jacket && o.jacketSleeves) {
    o.sleeves = Sleeves::LONG;
    o.sleeveFabric = o.jacketFabric;
  }
}

void CasualBottom(Rng& rng, Outfit& o) {
  o.legs = rng.Chance(78) ? LegStyle::TROUSERS : LegStyle::SHORTS;
  o.bottom = rng.Chance(60) ? Textured(From(rng, Denims()), Texture::DENIM)
                            : Plain(From(rng, rng.Chance(50) ? Neutrals() : Earths()));
  o.socks = o.legs == LegStyle::SHORTS;
  o.sockFabric = Plain(rng.Chance(70) ? Rgb{238, 236, 230} : From(rng, Brights()));
  ShoesFor(rng, o, rng.Chance(75) ? Shoes::SNEAKERS : Shoes::BOOTS);
}

Outfit Casual(Rng& rng) {
  Outfit o;
  // CasualLayers copies o.top into the sleeves, so the top has to be rolled first.
  CasualTop(rng, o);
  CasualLayers(rng, o);
  CasualBottom(rng, o);
  o.scarf = rng.Chance(8);
  o.scarfFabric = Textured(From(rng, Brights()), Texture::KNIT);
  return o;
}

Outfit Hoodie(Rng& rng) {
  Outfit o;
  // The nested chance gives 50% Brights, 25% Darks and 25% Pastels.
  const Rgb top = From(rng, rng.Chance(50) ? Brights() : rng.Chance(50) ? Darks() : Pastels());
  o.top = Textured(top, Texture::KNIT);
  o.trim = Plain(rng.Chance(60) ? Rgb{236, 234, 226} : OtherFrom(rng, Brights(), top));
  o.neckline = Neckline::CREW;
  o.print = rng.Chance(30) ? Print::ZIP : Print::POCKET;
  o.emblem = static_cast<Emblem>(rng.Below(6));
  o.tucked = false;
  o.sleeves = Sleeves::LONG;
  o.sleeveFabric = o.top;
  o.cuffs = true;
  o.legs = LegStyle::TROUSERS;
  o.bottom = rng.Chance(50) ? Textured(From(rng, Denims()), Texture::DENIM)
                            : Textured(From(rng, Darks()), Texture::KNIT);
  ShoesFor(rng, o, Shoes::SNEAKERS);
  return o;
}

Outfit Suit(Rng& rng) {
  Outfit o;
  constexpr std::array<Rgb, 4> shirts{
      {{242, 242, 238}, {214, 230, 246}, {246, 230, 232}, {236, 232, 214}}};
  o.top = Plain(rng.Pick(std::span<const Rgb>(shirts)));
  o.trim = o.top;
  o.neckline = Neckline::COLLAR;
  o.jacket = true;
  const Rgb suit = rng.Chance(75) ? From(rng, Darks()) : From(rng, Earths());
  o.jacketFabric = Textured(suit, rng.Chance(25) ? Texture::TWEED : Texture::PLAIN);
  o.lapels = true;
  o.tie = rng.Chance(80);
  o.tieFabric = Plain(rng.Chance(50) ? From(rng, Brights()) : From(rng, Jewels()));
  o.sleeves = Sleeves::LONG;
  // The jacket covers the arms, so the sleeves use its fabric instead of the shirt's.
  o.sleeveFabric = o.jacketFabric;
  o.cuffs = true;
  o.legs = LegStyle::TROUSERS;
  o.bottom = o.jacketFabric;
  ShoesFor(rng, o, Shoes::FLATS);
  return o;
}

Outfit Knight(Rng& rng) {
  Outfit o;
  const Rgb metal = From(rng, Metals());
  o.top = Textured(metal, Texture::PLATE);
  // The cape copies this trim further down, so it matches the tabard.
  o.trim = Plain(From(rng, Jewels()));
  o.neckline = Neckline::NONE;
  o.print = Print::TABARD;
  constexpr std::array<Emblem, 4> emblems{Emblem::CROSS, Emblem::SPARKLE, Emblem::DIAMOND,
                                          Emblem::CIRCLE};
  o.emblem = rng.Pick(std::span<const Emblem>(emblems));
  Belt(rng, o);
  // Replaces the colour Belt just rolled with a fixed brown; the draw inside Belt still advances
  // the Rng.
  o.beltFabric = Plain({96, 62, 38});
  o.sleeves = Sleeves::LONG;
  // Chainmail is the plate colour moved 70/256 towards a dark blue-grey, so a red of 176 becomes
  // 138 and the arms stand apart from the plates.
  o.sleeveFabric = Textured(Mix(metal, {40, 40, 50}, 70), Texture::CHAINMAIL);
  o.pauldrons = true;
  o.gloves = true;
  o.gloveFabric = o.top;
  o.legs = LegStyle::TROUSERS;
  o.bottom = rng.Chance(50) ? o.sleeveFabric : o.top;
  o.shoes = Shoes::SABATONS;
  o.shoeFabric = o.top;
  o.soleFabric = Plain(Mix(metal, {20, 20, 30}, 140));
  o.cape = rng.Chance(50);
  o.capeFabric = o.trim;
  return o;
}

Outfit Wizard(Rng& rng) {
  Outfit o;
  // PickHatFabric copies a hood's fabric whole only from a SHEEN top, so another texture here
  // would turn the wizard's hood to KNIT.
  o.top = Textured(From(rng, Jewels()), Texture::SHEEN);
  o.trim = Plain(From(rng, Golds()));
  o.neckline = rng.Chance(50) ? Neckline::VNECK : Neckline::COLLAR;
  o.print = Print::TRIM;
  o.tucked = false;
  o.belt = rng.Chance(65);
  o.beltFabric = rng.Chance(50) ? o.trim : Plain({150, 120, 80});
  o.sleeves = Sleeves::LONG;
  o.sleeveFabric = o.top;
  o.cuffs = true;
  o.legs = LegStyle::ROBE;
  o.bottom = o.top;
  ShoesFor(rng, o, Shoes::FLATS);
  o.cape = rng.Chance(35);
  o.capeFabric = Textured(From(rng, Darks()), Texture::SHEEN);
  return o;
}

Outfit Dress(Rng& rng) {
  Outfit o;
  // The first roll gives 40% Pastels; the remaining 60% splits into 36% Brights and 24% Jewels.
  const Rgb dress = From(rng, rng.Chance(40) ? Pastels() : rng.Chance(60) ? Brights() : Jewels());
  o.top = Textured(dress, rng.Chance(25) ? Texture::SHEEN : Texture::PLAIN);
  o.trim = Plain(rng.Chance(50) ? Rgb{246, 244, 240} : OtherFrom(rng, Brights(), dress));
  constexpr std::array<Neckline, 3> necks{Neckline::SCOOP, Neckline::VNECK, Neckline::CREW};
  o.neckline = rng.Pick(std::span<const Neckline>(necks));
  constexpr std::array<Print, 4> prints{Print::BAND, Print::BAND, Print::EMBLEM, Print::NONE};
  o.print = rng.Pick(std::span<const Print>(prints));
  o.emblem = rng.Chance(50) ? Emblem::HEART : Emblem::SPARKLE;
  o.tucked = false;
  constexpr std::array<Sleeves, 3> sleeves{Sleeves::NONE, Sleeves::SHORT, Sleeves::LONG};
  o.sleeves = rng.Pick(std::span<const Sleeves>(sleeves));
  o.sleeveFabric = o.top;
  o.legs = LegStyle::SKIRT;
  // Sharing the top's fabric makes bodice and skirt read as one garment.
  o.bottom = o.top;
  o.skirtRows = rng.Range(4, 8);
  o.socks = rng.Chance(40);
  o.sockFabric = Plain(rng.Chance(50) ? Rgb{40, 36, 44} : Rgb{240, 238, 236});
  ShoesFor(rng, o, rng.Chance(75) ? Shoes::FLATS : Shoes::BOOTS);
  return o;
}

Outfit Sporty(Rng& rng) {
  Outfit o;
  const Rgb top = From(rng, Brights());
  o.top = Plain(top);
  o.trim = Plain(rng.Chance(50) ? Rgb{246, 246, 242} : OtherFrom(rng, Brights(), top));
  o.neckline = rng.Chance(50) ? Neckline::CREW : Neckline::VNECK;
  o.print = rng.Chance(60) ? Print::NUMBER : Print::PANEL;
  o.number = rng.Range(1, 99);
  o.tucked = false;
  o.sleeves = rng.Chance(75) ? Sleeves::SHORT : Sleeves::NONE;
  o.sleeveFabric = o.top;
  o.cuffs = true;
  o.legs = rng.Chance(60) ? LegStyle::SHORTS : LegStyle::TROUSERS;
  o.bottom = rng.Chance(50) ? o.trim : Plain(From(rng, Darks()));
  o.socks = true;
  o.sockFabric = rng.Chance(50) ? Plain({246, 246, 242}) : o.top;
  ShoesFor(rng, o, Shoes::SNEAKERS);
  return o;
}

Outfit Explorer(Rng& rng) {
  Outfit o;
  constexpr std::array<Rgb, 4> shirts{
      {{206, 186, 136}, {188, 176, 140}, {226, 214, 184}, {150, 160, 110}}};
  o.top = Plain(rng.Pick(std::span<const Rgb>(shirts)));
  o.trim = Plain(From(rng, Earths()));
  o.neckline = Neckline::COLLAR;
  o.print = Print::BUTTONS;
  o.tucked = true;
  Belt(rng, o);
  o.strap = rng.Chance(70);
  o.jacket = rng.Chance(50);
  o.jacketFabric = Plain(From(rng, Earths()));
  // Makes the jacket a vest, so the sleeves below keep the shirt's fabric, unlike the sleeved
  // jackets in CasualLayers.
  o.jacketSleeves = false;
  o.sleeves = rng.Chance(60) ? Sleeves::ELBOW : Sleeves::LONG;
  o.sleeveFabric = o.top;
  o.cuffs = true;
  o.legs = rng.Chance(80) ? LegStyle::TROUSERS : LegStyle::SHORTS;
  o.bottom = Plain(From(rng, Earths()));
  o.socks = o.legs == LegStyle::SHORTS;
  o.sockFabric = Plain({220, 210, 190});
  ShoesFor(rng, o, Shoes::BOOTS);
  o.scarf = rng.Chance(20);
  o.scarfFabric = Plain(From(rng, Brights()));
  return o;
}

Outfit Robot(Rng& rng) {
  Outfit o;
  // The jitter is applied once, up front, so that plates, limbs, gloves and soles derive from the
  // same shifted metal.
  const Rgb metal = Jitter(rng, From(rng, Metals()), 10);
  o.top = Textured(metal, Texture::PLATE);
  constexpr std::array<Rgb, 4> glows{
      {{80, 230, 250}, {250, 80, 80}, {120, 250, 120}, {250, 200, 60}}};
  o.trim = Plain(rng.Pick(std::span<const Rgb>(glows)));
  o.neckline = Neckline::NONE;
  o.print = Print::PANEL;
  o.tucked = false;
  o.sleeves = Sleeves::LONG;
  // Half the robots get painted limbs, which reads as a toy rather than a grey block.
  o.sleeveFabric = rng.Chance(50) ? Plain(Mix(From(rng, Brights()), metal, 90))
                                  : Plain(Mix(metal, {30, 30, 40}, 60));
  o.gloves = true;
  o.gloveFabric = Plain(Mix(metal, {30, 30, 40}, 110));
  o.legs = LegStyle::TROUSERS;
  o.bottom = o.sleeveFabric;
  o.shoes = Shoes::SABATONS;
  o.shoeFabric = o.top;
  o.soleFabric = o.gloveFabric;
  return o;
}

Outfit Zombie(Rng& rng) {
  // Rolls a full casual outfit and then overwrites parts of it, so changes to the Casual helpers
  // also alter zombies.
  Outfit o = Casual(rng);
  o.top = Plain(From(rng, rng.Chance(50) ? Brights() : Denims()));
  o.print = Print::NONE;
  o.jacket = false;
  o.scarf = false;
  o.sleeves = Sleeves::ELBOW;
  // Casual may have given the sleeves the jacket's fabric; with the jacket gone they have to
  // follow the new top.
  o.sleeveFabric = o.top;
  o.legs = LegStyle::TORN;
  o.bottom = Textured(From(rng, Denims()), Texture::DENIM);
  o.tucked = false;
  o.belt = false;
  return o;
}

}  // namespace

Outfit RollOutfit(Rng& rng, Archetype archetype) {
  switch (archetype) {
    case Archetype::CASUAL:
      return Casual(rng);
    case Archetype::HOODIE:
      return Hoodie(rng);
    case Archetype::SUIT:
      return Suit(rng);
    case Archetype::KNIGHT:
      return Knight(rng);
    case Archetype::WIZARD:
      return Wizard(rng);
    case Archetype::DRESS:
      return Dress(rng);
    case Archetype::SPORTY:
      return Sporty(rng);
    case Archetype::EXPLORER:
      return Explorer(rng);
    case Archetype::ROBOT:
      return Robot(rng);
    case Archetype::ZOMBIE:
      return Zombie(rng);
  }
  // The cases cover each enumerator, so only a value cast from outside the enum gets here. Leaving
  // out a default label lets compilers warn when a new archetype has no case.
  return Casual(rng);
}

}  // namespace skingen
