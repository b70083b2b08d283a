/*
 * Checks the generated skins from two sides: as PNG files on disk and as images in memory. The
 * file tests write the catalog once into a temporary folder, decode it and compare each skin with
 * the one generated for the same id. The other tests hold the images against the cuboid layout,
 * whose FaceRect says which texels a face owns. AllSkins generates the images on first use and
 * shares them among the tests that walk the whole catalog. The file tests assert the stored write
 * error first, so a failed write stops them before any decoding.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/unit/temp_folder.h"
#include "tools/skingen/catalog.h"
#include "tools/skingen/layout.h"
#include "tools/skingen/png_out.h"
#include "tools/skingen/skin.h"

// Private decoder copy so this file links next to anything else that embeds stb_image.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace skingen {
namespace {

// A decoded PNG with 4 bytes per pixel, alpha last. The pixels stay empty if decoding fails.
struct Decoded {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<uint8_t> pixels;
};

Decoded DecodeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<uint8_t> png((std::istreambuf_iterator<char>(file)),
                                 std::istreambuf_iterator<char>());
  Decoded d;
  // The final 4 makes stb return RGBA whatever the file holds, while channels receives the count
  // stored in the file. That is why a test can still tell an RGB file from an RGBA one.
  uint8_t* data = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &d.width,
                                        &d.height, &d.channels, 4);
  if (data == nullptr) return d;
  // The buffer belongs to stb and is freed below, so the pixels are copied first.
  d.pixels.assign(data, data + static_cast<size_t>(d.width) * d.height * 4);
  stbi_image_free(data);
  return d;
}

// Alpha is the fourth byte of each pixel, so the loop visits bytes 3, 7, 11 and so on. Empty
// pixels give true, which is why the tests check the image's size as well.
bool AllAlpha(const Decoded& d, uint8_t alpha) {
  for (size_t i = 3; i < d.pixels.size(); i += 4) {
    if (d.pixels[i] != alpha) return false;
  }
  return true;
}

// Every texel some cuboid face of the layout owns; everything else must stay transparent.
std::vector<bool> UsedTexels(int height) {
  std::vector<bool> used(static_cast<size_t>(SKIN_WIDTH) * height, false);
  for (const PartLayout& part : ALL_PARTS) {
    for (const Cuboid& c : {part.base, part.overlay}) {
      for (Face face : ALL_FACES) {
        const Rect r = c.FaceRect(face);
        // Parts placed below a legacy skin's last row are cut off by the height test, which keeps
        // the index inside the vector.
        for (int y = r.y; y < r.y + r.h && y < height; ++y) {
          for (int x = r.x; x < r.x + r.w; ++x)
            used[static_cast<size_t>(y) * SKIN_WIDTH + x] = true;
        }
      }
    }
  }
  return used;
}

bool FaceOpaque(const Image& skin, const Cuboid& c, Face face) {
  const Rect r = c.FaceRect(face);
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (skin.Get(x, y).a != 255) return false;
    }
  }
  return true;
}

// Compares two faces with one of them flipped left to right: in a face 4 wide, column 0 is held
// against column 3, and column 1 against column 2. Rows are not flipped. Both faces must have the
// same size, as only the target's size bounds the loops.
bool FaceIsMirrorOf(const Image& skin, const Cuboid& to, Face toFace, const Cuboid& from,
                    Face fromFace) {
  const Rect dst = to.FaceRect(toFace);
  const Rect src = from.FaceRect(fromFace);
  for (int y = 0; y < dst.h; ++y) {
    for (int x = 0; x < dst.w; ++x) {
      if (!(skin.Get(dst.x + x, dst.y + y) == skin.Get(src.x + src.w - 1 - x, src.y + y))) {
        return false;
      }
    }
  }
  return true;
}

// Generated once: several properties are checked over the whole catalog.
const std::vector<Image>& AllSkins() {
  // Filled on the first call and kept until the program ends, so references to the images stay
  // valid. The index in the vector is the skin's id.
  static const std::vector<Image> skins = [] {
    std::vector<Image> all;
    for (int id = 0; id < SKIN_COUNT; ++id) all.push_back(GenerateSkin(id));
    return all;
  }();
  return skins;
}

class SkingenCatalogFiles : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the whole catalog is written only one time.
  // The tests share the folder and must not change it.
  static void SetUpTestSuite() {
    temp_ = new TempFolder;
    // Points into the object temp_ owns, so it is valid only until TearDownTestSuite deletes that.
    dir_ = &temp_->Path();
    error_ = new std::string(WriteCatalog(*dir_));
  }
  static void TearDownTestSuite() {
    delete temp_;
    delete error_;
  }
  static TempFolder* temp_;
  static const std::filesystem::path* dir_;
  static std::string* error_;
};

TempFolder* SkingenCatalogFiles::temp_ = nullptr;
const std::filesystem::path* SkingenCatalogFiles::dir_ = nullptr;
std::string* SkingenCatalogFiles::error_ = nullptr;

TEST_F(SkingenCatalogFiles, EverySkinFileDecodesToItsGeneratedPixelsAndAllDiffer) {
  ASSERT_EQ(*error_, "");
  std::set<std::string> distinct;
  int legacy = 0;
  for (int id = 0; id < SKIN_COUNT; ++id) {
    const Decoded d = DecodeFile(*dir_ / "Skins" / (std::to_string(id) + ".png"));
    ASSERT_EQ(d.channels, 4) << "skin " << id;
    ASSERT_EQ(d.width, SKIN_WIDTH) << "skin " << id;
    ASSERT_EQ(d.height, IsLegacySkin(id) ? LEGACY_HEIGHT : SKIN_HEIGHT) << "skin " << id;
    ASSERT_EQ(d.pixels, AllSkins()[static_cast<size_t>(id)].Bytes()) << "skin " << id;
    // The raw pixel bytes serve as the key, so two equal skins collapse into one entry and the
    // count below falls short of SKIN_COUNT.
    distinct.emplace(d.pixels.begin(), d.pixels.end());
    legacy += d.height == LEGACY_HEIGHT ? 1 : 0;
  }
  EXPECT_EQ(distinct.size(), static_cast<size_t>(SKIN_COUNT));
  // Legacy skins must make up 15 to 25 percent. Multiplying by 100 keeps this in whole numbers: in
  // a catalog of 1000 skins, 150 to 250 would pass.
  EXPECT_GE(legacy * 100, 15 * SKIN_COUNT);
  EXPECT_LE(legacy * 100, 25 * SKIN_COUNT);
  // Ids run from 0 to SKIN_COUNT - 1, so a file named after the count itself would be one too
  // many.
  EXPECT_FALSE(std::filesystem::exists(*dir_ / "Skins" / (std::to_string(SKIN_COUNT) + ".png")));
}

TEST_F(SkingenCatalogFiles, EmptySkinAndSheetAreWritten) {
  ASSERT_EQ(*error_, "");
  const Decoded empty = DecodeFile(*dir_ / "EmptySkin.png");
  EXPECT_EQ(empty.width, SKIN_WIDTH);
  EXPECT_EQ(empty.height, SKIN_HEIGHT);
  EXPECT_EQ(empty.channels, 4);
  EXPECT_TRUE(AllAlpha(empty, 0));

  const Decoded sheet = DecodeFile(*dir_ / "catalog-sheet.png");
  // Large enough to hold 64 skins at 8x: one 16x32 front view alone is 128x256.
  EXPECT_GE(sheet.width * sheet.height, SHEET_SKINS * 128 * 256);
  EXPECT_TRUE(AllAlpha(sheet, 255));
}

TEST(SkingenCatalog, ReportsUnwritableOutputDirectory) {
  TempFolder temp;
  // A plain file at the output path makes the write fail whatever the user's rights are, which a
  // read-only folder would not do for root.
  const std::string blocker = temp.Write("blocker", "a file where the output directory should go");
  EXPECT_NE(WriteCatalog(blocker), "");
}

bool SameRect(Rect a, Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Spot checks against the game's texture map, one per cuboid and face kind.
TEST(SkingenLayout, FacesLandWhereTheGameSamplesThem) {
  EXPECT_TRUE(SameRect(HEAD.base.FaceRect(Face::FRONT), {8, 8, 8, 8}));
  EXPECT_TRUE(SameRect(HEAD.base.FaceRect(Face::TOP), {8, 0, 8, 8}));
  // A cuboid's sides lie in one row, in the order right, front, left, back. For the head, 8 in
  // each direction, the back starts at 8 + 8 + 8 = 24, and the row begins 8 down, below the top
  // face.
  EXPECT_TRUE(SameRect(HEAD.base.FaceRect(Face::BACK), {24, 8, 8, 8}));
  EXPECT_TRUE(SameRect(HEAD.overlay.FaceRect(Face::FRONT), {40, 8, 8, 8}));
  EXPECT_TRUE(SameRect(BODY.base.FaceRect(Face::FRONT), {20, 20, 8, 12}));
  EXPECT_TRUE(SameRect(BODY.overlay.FaceRect(Face::BACK), {32, 36, 8, 12}));
  // The bottom face lies right of the top one: the arm starts at column 40, so 40 + 4 + 4 = 48.
  EXPECT_TRUE(SameRect(RIGHT_ARM.base.FaceRect(Face::BOTTOM), {48, 16, 4, 4}));
  EXPECT_TRUE(SameRect(LEFT_ARM.base.FaceRect(Face::FRONT), {36, 52, 4, 12}));
  EXPECT_TRUE(SameRect(LEFT_ARM.overlay.FaceRect(Face::LEFT), {56, 52, 4, 12}));
  EXPECT_TRUE(SameRect(RIGHT_LEG.base.FaceRect(Face::RIGHT), {0, 20, 4, 12}));
  EXPECT_TRUE(SameRect(LEFT_LEG.base.FaceRect(Face::BACK), {28, 52, 4, 12}));
  EXPECT_TRUE(SameRect(LEFT_LEG.overlay.FaceRect(Face::FRONT), {4, 52, 4, 12}));
}

TEST(SkingenSkin, GenerationIsRepeatable) {
  for (int id : {0, 1, 777, SKIN_COUNT - 1}) {
    const Image first = GenerateSkin(id);
    const Image second = GenerateSkin(id);
    EXPECT_EQ(first.Bytes(), second.Bytes()) << "skin " << id;
    // Encoding is compared too, so the files as well as the pixels have to come out the same on
    // every run.
    EXPECT_EQ(EncodePng(first), EncodePng(second)) << "skin " << id;
  }
}

// The game ignores first-layer alpha and shows unused texels nowhere, so a layout slip shows
// up as a hole in a face or as paint outside every face.
TEST(SkingenSkin, FirstLayerIsOpaqueAndNothingIsPaintedOutsideTheLayout) {
  for (int id = 0; id < SKIN_COUNT; ++id) {
    const Image& skin = AllSkins()[static_cast<size_t>(id)];
    const bool legacy = skin.Height() == LEGACY_HEIGHT;
    for (const PartLayout& part : ALL_PARTS) {
      // A legacy skin has no rows for these parts, so reading their faces would go past the image.
      if (legacy && part.base.v >= LEGACY_HEIGHT) continue;
      // Only base faces have to be opaque; an overlay may have holes, and its texels are merely
      // allowed to be painted.
      for (Face face : ALL_FACES) ASSERT_TRUE(FaceOpaque(skin, part.base, face)) << "skin " << id;
    }
    const std::vector<bool> used = UsedTexels(skin.Height());
    for (int y = 0; y < skin.Height(); ++y) {
      for (int x = 0; x < SKIN_WIDTH; ++x) {
        if (!used[static_cast<size_t>(y) * SKIN_WIDTH + x]) {
          ASSERT_EQ(skin.Get(x, y).a, 0) << "skin " << id << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(SkingenSkin, HeadFrontShowsAFace) {
  for (int id = 0; id < SKIN_COUNT; ++id) {
    const Image& skin = AllSkins()[static_cast<size_t>(id)];
    const Rect front = HEAD.base.FaceRect(Face::FRONT);
    std::set<uint32_t> colours;
    for (int y = front.y; y < front.y + front.h; ++y) {
      for (int x = front.x; x < front.x + front.w; ++x) {
        const Rgba c = skin.Get(x, y);
        // Packs the four channels into one number so that the set can compare colours. Red is
        // widened first, because shifting a value of 128 or more by 24 would not fit a signed int.
        colours.insert(static_cast<uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a);
      }
    }
    // One flat colour, or two, would not pass as a face with features.
    EXPECT_GE(colours.size(), 3u) << "skin " << id;
  }
}

TEST(SkingenSkin, LeftLimbsMirrorTheRightOnesOnModernSkins) {
  for (int id = 0; id < SKIN_COUNT; ++id) {
    const Image& skin = AllSkins()[static_cast<size_t>(id)];
    // Legacy skins have no left limbs of their own to compare.
    if (skin.Height() == LEGACY_HEIGHT) continue;
    const std::pair<PartLayout, PartLayout> limbs[] = {{LEFT_ARM, RIGHT_ARM},
                                                       {LEFT_LEG, RIGHT_LEG}};
    for (const auto& [left, right] : limbs) {
      for (const auto& [l, r] : {std::pair{left.base, right.base}, {left.overlay, right.overlay}}) {
        // Base is paired with base and overlay with overlay. Top and bottom faces are not compared
        // here.
        ASSERT_TRUE(FaceIsMirrorOf(skin, l, Face::FRONT, r, Face::FRONT)) << "skin " << id;
        ASSERT_TRUE(FaceIsMirrorOf(skin, l, Face::BACK, r, Face::BACK)) << "skin " << id;
        // The outer side of one limb is the outer side of the other.
        ASSERT_TRUE(FaceIsMirrorOf(skin, l, Face::LEFT, r, Face::RIGHT)) << "skin " << id;
        ASSERT_TRUE(FaceIsMirrorOf(skin, l, Face::RIGHT, r, Face::LEFT)) << "skin " << id;
      }
    }
  }
}

}  // namespace
}  // namespace skingen
