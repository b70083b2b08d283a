// Loading skins onto a figure's body: the face cuts, the legacy widening and image sharing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "figure_fixture.h"
#include "skin_model/skin_layout.h"

namespace {

using scenes::FACE_TABLE;

// Checks the rectangle tables that cut a skin into faces, then the figure's body that loads skins
// through them. The table tests need no scene; the others build a FigureFixture, load skins whose
// pixels differ by place and salt, and compare each face's image with the matching block of the
// skin. Two origins meet here: the tables and ReadBlock count y from the bottom, skin_layout from
// the top, so a rectangle converts as 64 - y - height.
TEST(FaceTable, EveryRectangleIsItsFaceOfItsPartInTheGamesLayout) {
  namespace layout = skin_layout;
  // Body's part order, each with the cuboid the game's layout gives that part.
  const layout::Cuboid cuboids[scenes::PART_COUNT] = {
      layout::HEAD.base,         layout::BODY.base,        layout::LEFT_ARM.base,
      layout::RIGHT_ARM.base,    layout::LEFT_LEG.base,    layout::RIGHT_LEG.base,
      layout::HEAD.overlay,      layout::BODY.overlay,     layout::LEFT_ARM.overlay,
      layout::RIGHT_ARM.overlay, layout::LEFT_LEG.overlay, layout::RIGHT_LEG.overlay};
  // Must stay in the order of the scenes face constants, because `f` indexes both this list and
  // the table's columns.
  const layout::Face faces[scenes::FACE_COUNT] = {layout::Face::FRONT, layout::Face::BACK,
                                                  layout::Face::LEFT,  layout::Face::RIGHT,
                                                  layout::Face::TOP,   layout::Face::BOTTOM};
  // Holds the pixels claimed so far by all parts; an insert that fails means two faces share a
  // pixel.
  std::set<std::pair<int, int>> covered;
  for (int p = 0; p < scenes::PART_COUNT; ++p)
    for (int f = 0; f < scenes::FACE_COUNT; ++f) {
      const auto& r = FACE_TABLE[p][f];
      const layout::Rect t = cuboids[p].FaceRect(faces[f]);  // top-left origin
      // For the head's front the layout gives y 8 and height 8 from the top, so the table must
      // hold 64 - 8 - 8 = 48.
      EXPECT_EQ((std::array{r.x, r.y, r.width, r.height}),
                (std::array{t.x, 64 - t.y - t.h, t.w, t.h}))
          << "part " << p << " face " << f;
      for (int x = r.x; x < r.x + r.width; ++x)
        for (int y = r.y; y < r.y + r.height; ++y)
          EXPECT_TRUE(covered.insert({x, y}).second) << "faces overlap at " << x << "," << y;
    }
  // Two rectangles as the game's artists know them, in the bottom-left origin.
  const auto& headFront = FACE_TABLE[scenes::HEAD][scenes::FRONT];
  // Plain numbers, so an error made alike in the table and in the layout would still show.
  EXPECT_EQ((std::array{headFront.x, headFront.y, headFront.width, headFront.height}),
            (std::array{8, 48, 8, 8}));
  const auto& leftArmBottom = FACE_TABLE[scenes::LEFT_ARM][scenes::BOTTOM];
  EXPECT_EQ(
      (std::array{leftArmBottom.x, leftArmBottom.y, leftArmBottom.width, leftArmBottom.height}),
      (std::array{40, 12, 4, 4}));
}

// The slim layout of DESIGN's arm origins, written out as the game's artists know it.
TEST(FaceTable, SlimArmFacesAreThreeWideInsideTheirArmsRegionAndMissTheUnusedColumns) {
  for (int a = 0; a < scenes::SLIM_ARM_COUNT; ++a) {
    const skin_layout::Cuboid arm = scenes::PartCuboid(scenes::SLIM_REPLACES[a]);
    // The top-left corner of the arm's 16 by 16 region, from which the expected rectangles are
    // offset.
    const int u = arm.u, v = arm.v;
    // Face order FRONT, BACK, LEFT, RIGHT, TOP, BOTTOM; top-left origin.
    const std::array<std::array<int, 4>, scenes::FACE_COUNT> expected = {{
        {u + 4, v + 4, 3, 12},
        {u + 11, v + 4, 3, 12},
        {u + 7, v + 4, 4, 12},
        {u, v + 4, 4, 12},
        {u + 4, v, 3, 4},
        {u + 7, v, 3, 4},
    }};
    // Fresh for each arm, so overlaps are looked for within one arm; the region check below keeps
    // a face from straying further.
    std::set<std::pair<int, int>> covered;
    for (int f = 0; f < scenes::FACE_COUNT; ++f) {
      const scenes::FaceRect& r = scenes::SLIM_FACE_TABLE[a][f];
      // Back to the top-left origin: a front at table y 32 with height 12 starts at 64 - 32 - 12 =
      // 20.
      const int top = 64 - r.y - r.height;
      EXPECT_EQ((std::array{r.x, top, r.width, r.height}), expected[f]) << a << "/" << f;
      for (int x = r.x; x < r.x + r.width; ++x)
        for (int y = top; y < top + r.height; ++y) {
          EXPECT_TRUE(x >= u && x < u + 16 && y >= v && y < v + 16) << a << " leaves its region";
          EXPECT_TRUE(covered.insert({x, y}).second) << a << ": faces overlap at " << x << "," << y;
          // The side strip is 4 + 3 + 4 + 3 = 14 wide, which leaves columns u + 14 and u + 15 free
          // below the first four rows. Top and bottom end at u + 10, which leaves two more columns
          // free in those rows.
          const bool unusedByASlimArm =
              (x >= u + 10 && x < u + 12 && y < v + 4) || (x >= u + 14 && y >= v + 4);
          EXPECT_FALSE(unusedByASlimArm) << a << " reads " << x << "," << y;
        }
    }
  }
}

// Every pixel distinct, and the columns a slim arm leaves unused cleared in the first layer.
skin_model::SkinImage SlimDistinctSkin(uint8_t salt) {
  skin_model::SkinImage skin = DistinctSkin(64, 64, salt);
  // The rectangles use the top-left origin and WriteBlock the bottom-left one, so y 16 with height
  // 4 becomes 44. These cleared blocks are the only difference from DistinctSkin, and so they
  // alone make the body choose the slim arms.
  for (const skin_layout::Rect& r : std::array<skin_layout::Rect, 4>{
           {{50, 16, 2, 4}, {54, 20, 2, 12}, {42, 48, 2, 4}, {46, 52, 2, 12}}})
    skin.WriteBlock(r.x, 64 - r.y - r.h, r.w, r.h, std::vector<engine::Color32>(r.w * r.h));
  return skin;
}

TEST(Body, ASlimSkinShowsTheSlimArmsInPlaceOfTheClassicOnesEachFaceCutFromItsRectangle) {
  FigureFixture f;
  skin_model::Body& body = *f.figure->body;
  // Both lists follow the order of SLIM_REPLACES, so index `a` means the same arm in each of them
  // and in the slim table.
  const std::array<skin_model::BodyPart*, 4> classic = {body.leftArm, body.rightArm, body.leftArm2,
                                                        body.rightArm2};
  const std::array<skin_model::BodyPart*, 4> slim = {body.leftArmSlim, body.rightArmSlim,
                                                     body.leftArmSlim2, body.rightArmSlim2};
  const struct {
    const char* name;
    skin_model::SkinImage skin;
    // All steps run on one body, in this order, so that every change starts from what the previous
    // skin left: into slim, slim kept, out through a legacy skin, and back.
    bool slim;
  } steps[] = {
      {"classic", DistinctSkin(64, 64, 1), false},
      {"slim", SlimDistinctSkin(2), true},
      {"slim again", SlimDistinctSkin(3), true},
      {"legacy", DistinctSkin(64, 32, 4), false},
      {"slim after legacy", SlimDistinctSkin(5), true},
      {"classic after slim", DistinctSkin(64, 64, 6), false},
  };
  for (const auto& step : steps) {
    f.figure->LoadSkin(step.skin);
    EXPECT_EQ(body.ShowsSlimArms(), step.slim) << step.name;
    for (int a = 0; a < scenes::SLIM_ARM_COUNT; ++a) {
      EXPECT_EQ(classic[a]->GetObject().ActiveInHierarchy(), !step.slim) << step.name << " " << a;
      EXPECT_EQ(slim[a]->GetObject().ActiveInHierarchy(), step.slim) << step.name << " " << a;
      // The part's slot must follow the switch, or code that walks `parts` would reach the hidden
      // arm.
      EXPECT_EQ(body.parts[scenes::SLIM_REPLACES[a]], step.slim ? slim[a] : classic[a]);
    }
    for (int p = 0; p < scenes::PART_COUNT; ++p) {
      const bool legacy = step.skin.Height() == 32;
      // These limbs are not plain cuts of the widened skin; the test of the legacy left limbs
      // covers them.
      if (legacy && (p == scenes::LEFT_ARM || p == scenes::LEFT_LEG)) continue;  // mirrored
      // Finds the part's row in the slim table. Heads, torsos and legs give end() and keep the
      // classic table even with a slim skin.
      const auto arm = std::find(scenes::SLIM_REPLACES.begin(), scenes::SLIM_REPLACES.end(), p);
      const bool slimArm = step.slim && arm != scenes::SLIM_REPLACES.end();
      for (int face = 0; face < scenes::FACE_COUNT; ++face) {
        const scenes::FaceRect& r =
            slimArm ? scenes::SLIM_FACE_TABLE[arm - scenes::SLIM_REPLACES.begin()][face]
                    : FACE_TABLE[p][face];
        // Compares with loadedSkin rather than the step's own skin, because a legacy skin has 32
        // rows while the table's rectangles refer to 64.
        EXPECT_EQ(f.Face(p, face).faceImage.ReadAll(),
                  body.loadedSkin.ReadBlock(r.x, r.y, r.width, r.height))
            << step.name << ": part " << p << " face " << face;
      }
    }
  }
}

TEST(Body, ASlimArmHangsAgainstTheShoulderOnePixelNarrowerOutsideAndHalfAPixelLower) {
  FigureFixture f;
  skin_model::Body& body = *f.figure->body;
  // Turns the part's centre and the size of its front face into edges. Reading the edges shows
  // which side of the arm moved, which a width alone would hide.
  auto extent = [](const skin_model::BodyPart* part) {
    const engine::Vec3 centre = part->GetTransform().localPosition;
    const float width = part->front->GetTransform().localScale.x;
    const float height = part->front->GetTransform().localScale.y;
    return std::array{centre.x - width / 2, centre.x + width / 2, centre.y + height / 2};
  };
  // x from, x to, top; the player's right at -x, the torso 8 wide and 24 high.
  EXPECT_EQ(extent(body.rightArm), (std::array{-8.f, -4.f, 24.f}));
  // The shoulder edge stays at -4 while the outer edge moves in from -8 to -7. Every value here is
  // a binary fraction, so exact comparison holds.
  EXPECT_EQ(extent(body.rightArmSlim), (std::array{-7.f, -4.f, 23.5f}));
  EXPECT_EQ(extent(body.leftArmSlim), (std::array{4.f, 7.f, 23.5f}));
  // The sleeve stands out 0.25 on each side of the arm: 4 - 0.25, 7 + 0.25 and 23.5 + 0.25.
  EXPECT_EQ(extent(body.leftArmSlim2), (std::array{3.75f, 7.25f, 23.75f})) << "the sleeve";
  // Half of the width of 3: with the arm's centre at -5.5, the outer face lands on the edge at -7.
  EXPECT_EQ(body.rightArmSlim->right->GetTransform().localPosition.x, -1.5f) << "outer side";
}

TEST(Body, EachFaceShowsItsRectangleOfTheSkin) {
  FigureFixture f;
  skin_model::SkinImage skin = DistinctSkin(64, 64, 1);
  f.figure->LoadSkin(skin);
  for (int p = 0; p < scenes::PART_COUNT; ++p)
    for (int face = 0; face < scenes::FACE_COUNT; ++face) {
      skin_model::Surface& s = f.Face(p, face);
      const auto& r = FACE_TABLE[p][face];
      // Checks the shape first and stops on a mismatch, since equal pixel lists say nothing of how
      // they are split into rows.
      ASSERT_EQ(s.faceImage.Width(), r.width);
      ASSERT_EQ(s.faceImage.Height(), r.height);
      EXPECT_EQ(s.faceImage.ReadAll(), skin.ReadBlock(r.x, r.y, r.width, r.height));
      EXPECT_GT(s.faceImage.Texture()->Revision(), 0u) << "uploaded";
      EXPECT_EQ(s.faceRenderer->material.mainTexture, s.faceImage.Texture());
    }
}

TEST(Body, A64By64SkinIsTheCallersImageNotACopy) {
  FigureFixture f;
  skin_model::SkinImage skin = DistinctSkin(64, 64, 1);
  f.figure->body->LoadSkin(skin);
  EXPECT_TRUE(f.figure->body->loadedSkin.SameImage(skin));
}

TEST(Body, ALegacySkinIsWidenedPixelForPixel) {
  FigureFixture f;
  // A salt unlike the legacy skin's 9, so a pixel shows whether it came from the template or from
  // the legacy image.
  skin_model::SkinImage templ = DistinctSkin(64, 64, 200);
  f.figure->body->emptySkinTemplate = templ;
  skin_model::SkinImage legacy = DistinctSkin(64, 32, 9);
  f.figure->body->LoadSkin(legacy);
  const skin_model::SkinImage& out = f.figure->body->loadedSkin;
  ASSERT_FALSE(out.SameImage(legacy));
  ASSERT_EQ(out.Height(), 64);
  // With y counted from the bottom, the upper half starts at row 32.
  EXPECT_EQ(out.ReadBlock(0, 32, 64, 32), legacy.ReadAll()) << "upper half is the legacy image";
  // The legacy leg block at x 0 is copied to x 16, and the arm block at x 40 to x 32, where the
  // taller layout keeps the left limbs.
  EXPECT_EQ(out.ReadBlock(16, 0, 16, 16), legacy.ReadBlock(0, 0, 16, 16)) << "leg, unmirrored";
  EXPECT_EQ(out.ReadBlock(32, 0, 16, 16), legacy.ReadBlock(40, 0, 16, 16)) << "arm, unmirrored";
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      // Skips the two copied blocks, x 16 to 47 in the lowest 16 rows; the rest of the lower half
      // must equal the template.
      if (y < 16 && x >= 16 && x < 48) continue;
      EXPECT_EQ(out.ReadBlock(x, y, 1, 1), templ.ReadBlock(x, y, 1, 1)) << x << "," << y;
    }
  EXPECT_TRUE(out.PointFiltering());
  EXPECT_EQ(out.Texture()->Revision(), 0u) << "the converted skin itself is never uploaded";
}

// The figure's faces, not the widened image: the left limbs are the legacy limbs mirrored.
TEST(Body, ALegacySkinsLeftLimbsShowTheLegacyFacesFlippedWithTheSidesExchanged) {
  FigureFixture f;
  skin_model::SkinImage legacy = DistinctSkin(64, 32, 9);
  f.figure->LoadSkin(legacy);
  // The legacy face of the same name (the 64×64 layout's upper half), each row reversed.
  auto flipped = [&](int part, int face) {
    const scenes::FaceRect& r = FACE_TABLE[part][face];
    // The table's y is for 64 rows. The legacy image is the upper half alone, so a face at y 32
    // there is at y 0 here.
    std::vector<engine::Color32> px = legacy.ReadBlock(r.x, r.y - 32, r.width, r.height);
    // Steps one row at a time and reverses within it, so left and right swap while the order of
    // the rows stays.
    for (auto row = px.begin(); row != px.end(); row += r.width) std::reverse(row, row + r.width);
    return px;
  };
  // Indexed by the left limb's face, it gives the right limb's face to mirror. Mirroring swaps the
  // two sides, so LEFT takes RIGHT's picture, while the other four keep their names.
  const int exchanged[scenes::FACE_COUNT] = {scenes::FRONT, scenes::BACK, scenes::RIGHT,
                                             scenes::LEFT,  scenes::TOP,  scenes::BOTTOM};
  for (auto [left, right] : {std::pair{scenes::LEFT_ARM, scenes::RIGHT_ARM},
                             std::pair{scenes::LEFT_LEG, scenes::RIGHT_LEG}})
    for (int face = 0; face < scenes::FACE_COUNT; ++face) {
      // The right limbs are checked too, so that a flip applied to both sides fails.
      const scenes::FaceRect& r = FACE_TABLE[right][face];
      EXPECT_EQ(f.Face(right, face).faceImage.ReadAll(),
                legacy.ReadBlock(r.x, r.y - 32, r.width, r.height))
          << "right limb " << right << " face " << face << " as it is";
      EXPECT_EQ(f.Face(left, face).faceImage.ReadAll(), flipped(right, exchanged[face]))
          << "left limb " << left << " face " << face;
    }
}

// The tests read a skin's salt back from the blue channel, so a blue of 1 after the second load is
// a pixel left from the first skin.
TEST(Body, ASecondLoadLeavesNoPixelOfTheFirst) {
  FigureFixture f;
  f.figure->LoadSkin(DistinctSkin(64, 64, 1));
  f.figure->LoadSkin(DistinctSkin(64, 32, 2));  // legacy: the template fills the rest
  for (int p = 0; p < scenes::PART_COUNT; ++p)
    for (int face = 0; face < scenes::FACE_COUNT; ++face)
      for (engine::Color32 c : f.Face(p, face).faceImage.ReadAll())
        ASSERT_NE(c.b, 1) << p << "/" << face;
}

TEST(Body, FacesHaveTheirOwnImagesAndChangeIndependently) {
  FigureFixture f;
  std::set<engine::Texture*> textures;
  for (int p = 0; p < scenes::PART_COUNT; ++p)
    for (int face = 0; face < scenes::FACE_COUNT; ++face)
      textures.insert(f.Face(p, face).faceRenderer->material.mainTexture.get());
  // 12 parts of 6 faces each; the set would come out smaller if two faces shared a texture.
  EXPECT_EQ(textures.size(), 72u);
  skin_model::Surface& front = f.Face(scenes::HEAD, scenes::FRONT);
  skin_model::Surface& back = f.Face(scenes::HEAD, scenes::BACK);
  f.figure->LoadSkin(DistinctSkin(64, 64, 1));
  auto backBefore = back.faceImage.ReadAll();
  // Loads one surface directly, past the figure, so the back must keep the pixels of the skin with
  // salt 1.
  front.Load(DistinctSkin(64, 64, 2));
  EXPECT_EQ(front.faceImage.ReadAll()[0].b, 2);
  EXPECT_EQ(back.faceImage.ReadAll(), backBefore);
}

TEST(Surface, TheFaceImageTakesTheRectanglesShape) {
  FigureFixture f;
  engine::Object& o = f.root->AddChild("flat");
  o.AddComponent<engine::MeshRenderer>();
  skin_model::Surface& s =
      o.AddComponent<skin_model::Surface>();  // a live scene runs the first set-up at once
  // No rectangle was set before the set-up ran, so the image has the width of the default one.
  EXPECT_EQ(s.faceImage.Width(), 1);
  engine::Object& o2 = f.root->AddChild("wide");
  // Kept inactive so that the set-up waits: the image takes its shape then, and the rectangle must
  // be filled in first.
  o2.SetActive(false);
  o2.AddComponent<engine::MeshRenderer>();
  skin_model::Surface& wide = o2.AddComponent<skin_model::Surface>();
  // Wider than high, so exchanged dimensions would fail, and touching the skin's top edge, as 60 +
  // 4 = 64.
  wide.x = 8, wide.y = 60, wide.width = 8, wide.height = 4;
  o2.SetActive(true);
  EXPECT_EQ(wide.faceImage.Width(), 8);
  EXPECT_EQ(wide.faceImage.Height(), 4);
  wide.Load(DistinctSkin(64, 64, 3));
  EXPECT_EQ(wide.faceImage.ReadAll(), DistinctSkin(64, 64, 3).ReadBlock(8, 60, 8, 4));
}

}  // namespace
