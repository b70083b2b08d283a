// Loading skins onto a figure's body: the face cuts, the legacy widening and image sharing.
#include <gtest/gtest.h>

#include <set>

#include "figure_fixture.h"

namespace {

using scenes::FACE_TABLE;

TEST(FaceTable, EveryRectangleFollowsTheTopDownLayoutRule) {
  struct Cuboid {
    int u, v, w, h, d;
  };
  // Origins and sizes in the top-down layout the game's artists use.
  const Cuboid cuboids[scenes::PART_COUNT] = {
      {0, 0, 8, 8, 8},    {16, 16, 8, 12, 4}, {32, 48, 4, 12, 4}, {40, 16, 4, 12, 4},
      {16, 48, 4, 12, 4}, {0, 16, 4, 12, 4},  {32, 0, 8, 8, 8},   {16, 32, 8, 12, 4},
      {48, 48, 4, 12, 4}, {40, 32, 4, 12, 4}, {0, 48, 4, 12, 4},  {0, 32, 4, 12, 4}};
  std::set<std::pair<int, int>> covered;
  for (int p = 0; p < scenes::PART_COUNT; ++p) {
    const Cuboid& c = cuboids[p];
    // front, back, left, right, top, bottom as (left, top, width, height), top-down
    const int topDown[6][4] = {{c.u + c.d, c.v + c.d, c.w, c.h},
                               {c.u + 2 * c.d + c.w, c.v + c.d, c.w, c.h},
                               {c.u + c.d + c.w, c.v + c.d, c.d, c.h},
                               {c.u, c.v + c.d, c.d, c.h},
                               {c.u + c.d, c.v, c.w, c.d},
                               {c.u + c.d + c.w, c.v, c.w, c.d}};
    for (int f = 0; f < scenes::FACE_COUNT; ++f) {
      const auto& r = FACE_TABLE[p][f];
      const int* t = topDown[f];
      EXPECT_EQ(r.x, t[0]) << "part " << p << " face " << f;
      EXPECT_EQ(r.y, 64 - t[1] - t[3]) << "part " << p << " face " << f;
      EXPECT_EQ(r.width, t[2]);
      EXPECT_EQ(r.height, t[3]);
      for (int x = r.x; x < r.x + r.width; ++x)
        for (int y = r.y; y < r.y + r.height; ++y)
          EXPECT_TRUE(covered.insert({x, y}).second) << "faces overlap at " << x << "," << y;
    }
  }
  const auto& headFront = FACE_TABLE[scenes::HEAD][scenes::FRONT];
  EXPECT_EQ((std::array{headFront.x, headFront.y, headFront.width, headFront.height}),
            (std::array{8, 48, 8, 8}));
}

TEST(Body, EachFaceShowsItsRectangleOfTheSkin) {
  FigureFixture f;
  SkinImage skin = DistinctSkin(64, 64, 1);
  f.figure->LoadSkin(skin);
  for (int p = 0; p < scenes::PART_COUNT; ++p)
    for (int face = 0; face < scenes::FACE_COUNT; ++face) {
      Surface& s = f.Face(p, face);
      const auto& r = FACE_TABLE[p][face];
      ASSERT_EQ(s.faceImage.Width(), r.width);
      ASSERT_EQ(s.faceImage.Height(), r.height);
      EXPECT_EQ(s.faceImage.ReadAll(), skin.ReadBlock(r.x, r.y, r.width, r.height));
      EXPECT_GT(s.faceImage.Texture()->Revision(), 0u) << "uploaded";
      EXPECT_EQ(s.faceRenderer->material.mainTexture, s.faceImage.Texture());
    }
}

TEST(Body, A64By64SkinIsTheCallersImageNotACopy) {
  FigureFixture f;
  SkinImage skin = DistinctSkin(64, 64, 1);
  f.figure->body->LoadSkin(skin);
  EXPECT_TRUE(f.figure->body->loadedSkin.SameImage(skin));
}

TEST(Body, ALegacySkinIsWidenedPixelForPixel) {
  FigureFixture f;
  SkinImage templ = DistinctSkin(64, 64, 200);
  f.figure->body->emptySkinTemplate = templ;
  SkinImage legacy = DistinctSkin(64, 32, 9);
  f.figure->body->LoadSkin(legacy);
  const SkinImage& out = f.figure->body->loadedSkin;
  ASSERT_FALSE(out.SameImage(legacy));
  ASSERT_EQ(out.Height(), 64);
  EXPECT_EQ(out.ReadBlock(0, 32, 64, 32), legacy.ReadAll()) << "upper half is the legacy image";
  EXPECT_EQ(out.ReadBlock(16, 0, 16, 16), legacy.ReadBlock(0, 0, 16, 16)) << "leg, unmirrored";
  EXPECT_EQ(out.ReadBlock(32, 0, 16, 16), legacy.ReadBlock(40, 0, 16, 16)) << "arm, unmirrored";
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      if (y < 16 && x >= 16 && x < 48) continue;
      EXPECT_EQ(out.ReadBlock(x, y, 1, 1), templ.ReadBlock(x, y, 1, 1)) << x << "," << y;
    }
  EXPECT_TRUE(out.PointFiltering());
  EXPECT_EQ(out.Texture()->Revision(), 0u) << "the converted skin itself is never uploaded";
}

TEST(Body, ASecondLoadLeavesNoPixelOfTheFirst) {
  FigureFixture f;
  f.figure->LoadSkin(DistinctSkin(64, 64, 1));
  f.figure->LoadSkin(DistinctSkin(64, 32, 2));  // legacy: the template fills the rest
  for (int p = 0; p < scenes::PART_COUNT; ++p)
    for (int face = 0; face < scenes::FACE_COUNT; ++face)
      for (Color32 c : f.Face(p, face).faceImage.ReadAll()) ASSERT_NE(c.b, 1) << p << "/" << face;
}

TEST(Body, FacesHaveTheirOwnImagesAndChangeIndependently) {
  FigureFixture f;
  std::set<engine::Texture*> textures;
  for (int p = 0; p < scenes::PART_COUNT; ++p)
    for (int face = 0; face < scenes::FACE_COUNT; ++face)
      textures.insert(f.Face(p, face).faceRenderer->material.mainTexture.get());
  EXPECT_EQ(textures.size(), 72u);
  Surface& front = f.Face(scenes::HEAD, scenes::FRONT);
  Surface& back = f.Face(scenes::HEAD, scenes::BACK);
  f.figure->LoadSkin(DistinctSkin(64, 64, 1));
  auto backBefore = back.faceImage.ReadAll();
  front.Load(DistinctSkin(64, 64, 2));
  EXPECT_EQ(front.faceImage.ReadAll()[0].b, 2);
  EXPECT_EQ(back.faceImage.ReadAll(), backBefore);
}

TEST(Surface, TheFaceImageTakesTheRectanglesShape) {
  FigureFixture f;
  engine::Object& o = f.root->AddChild("flat");
  o.AddComponent<engine::MeshRenderer>();
  Surface& s = o.AddComponent<Surface>();  // a live scene runs the first set-up at once
  EXPECT_EQ(s.faceImage.Width(), 1);
  engine::Object& o2 = f.root->AddChild("wide");
  o2.SetActive(false);
  o2.AddComponent<engine::MeshRenderer>();
  Surface& wide = o2.AddComponent<Surface>();
  wide.x = 8, wide.y = 60, wide.width = 8, wide.height = 4;
  o2.SetActive(true);
  EXPECT_EQ(wide.faceImage.Width(), 8);
  EXPECT_EQ(wide.faceImage.Height(), 4);
  wide.Load(DistinctSkin(64, 64, 3));
  EXPECT_EQ(wide.faceImage.ReadAll(), DistinctSkin(64, 64, 3).ReadBlock(8, 60, 8, 4));
}

}  // namespace
