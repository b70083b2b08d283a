#pragma once

#include <cstdint>

#include "tools/skingen/palette.h"

namespace skingen {

enum class Archetype {
  CASUAL,
  HOODIE,
  SUIT,
  KNIGHT,
  WIZARD,
  DRESS,
  SPORTY,
  EXPLORER,
  ROBOT,
  ZOMBIE
};

enum class EyeStyle { CLASSIC, SIDEWAYS, TALL, GLOW };
enum class BrowStyle { NONE, SHORT, FULL, ANGRY };
enum class MouthStyle { SMALL, WIDE, SMILE, GRIN, SMIRK, GRILLE };
enum class FacialHair { NONE, STUBBLE, MOUSTACHE, BEARD, LONG_BEARD };
enum class Glasses { NONE, ROUND, SHADES };

struct FaceStyle {
  EyeStyle eyes = EyeStyle::CLASSIC;
  BrowStyle brows = BrowStyle::FULL;
  MouthStyle mouth = MouthStyle::SMALL;
  FacialHair facialHair = FacialHair::NONE;
  Glasses glasses = Glasses::NONE;
  bool nose = true;
  bool blush = false;
  bool freckles = false;
  bool lipstick = false;
  bool lashes = false;
};

enum class Fringe { FLAT, SWEPT, PARTED, BANGS, SPIKY, BUZZ, BALD };
enum class HairVolume { NONE, LONG, PUFFY, PONYTAIL, BUNS, SPIKES };

struct HairStyle {
  Fringe fringe = Fringe::FLAT;
  bool sweptRight = false;  // the player's right, i.e. towards the viewer's left
  int faceFrame = 0;        // rows the locks at the front edges reach down
  int sideLength = 3;       // rows covered above the ears
  int backLength = 6;       // rows covered on the back (8 = all)
  HairVolume volume = HairVolume::NONE;
  uint32_t strands = 0;  // bit pattern giving each column its own tone, like strands
};

enum class Headwear {
  NONE,
  CAP,
  BEANIE,
  HOOD,
  HEADBAND,
  BOW,
  CROWN,
  HEADPHONES,
  HELMET,
  WIZARD_HAT,
  ANTENNA
};

enum class Texture { PLAIN, KNIT, DENIM, CHAINMAIL, PLATE, SHEEN, TWEED };

struct Fabric {
  Ramp ramp;
  Texture texture = Texture::PLAIN;
};

enum class Neckline { CREW, VNECK, COLLAR, TURTLE, SCOOP, NONE };
enum class Print { NONE, BAND, STRIPES, EMBLEM, BUTTONS, ZIP, POCKET, TABARD, TRIM, PANEL, NUMBER };
enum class Emblem { HEART, SPARKLE, DIAMOND, CROSS, BOLT, CIRCLE };
enum class Sleeves { NONE, SHORT, ELBOW, LONG };
enum class LegStyle { TROUSERS, SHORTS, SKIRT, ROBE, TORN };
enum class Shoes { SNEAKERS, BOOTS, FLATS, SABATONS };

struct Outfit {
  Fabric top;
  Fabric trim;  // collar, band, stripes, emblem, cuffs, tabard
  Neckline neckline = Neckline::CREW;
  Print print = Print::NONE;
  Emblem emblem = Emblem::HEART;
  int number = 0;
  bool tucked = true;  // trousers and belt show on the lowest rows of the body
  bool belt = false;
  Fabric beltFabric;
  bool strap = false;  // bag strap across the chest

  bool jacket = false;
  Fabric jacketFabric;
  bool lapels = false;
  bool tie = false;
  Fabric tieFabric;
  bool jacketSleeves = true;  // false: a vest

  Sleeves sleeves = Sleeves::LONG;
  Fabric sleeveFabric;
  bool pauldrons = false;
  bool cuffs = false;
  bool gloves = false;
  Fabric gloveFabric;

  LegStyle legs = LegStyle::TROUSERS;
  Fabric bottom;
  int skirtRows = 0;
  bool socks = false;
  Fabric sockFabric;
  Shoes shoes = Shoes::SNEAKERS;
  Fabric shoeFabric;
  Fabric soleFabric;

  bool cape = false;
  Fabric capeFabric;
  bool scarf = false;
  Fabric scarfFabric;
};

struct Look {
  Archetype archetype = Archetype::CASUAL;
  Ramp skin;
  Ramp hair;
  Ramp eye;
  Ramp lip;
  FaceStyle face;
  HairStyle hairStyle;
  Headwear headwear = Headwear::NONE;
  Fabric hat;
  Fabric hatTrim;
  Outfit outfit;
};

Look RollLook(uint64_t seed);
Outfit RollOutfit(Rng& rng, Archetype archetype);

}  // namespace skingen
