// A scene with a camera and one player figure facing it, for the skin model tests.
#pragma once

#include <string>

#include "engine/camera.h"
#include "engine/engine.h"
#include "platform/test/test_services.h"
#include "scenes/face_table.h"
#include "scenes/figure_builder.h"

struct FigureFixture {
  explicit FigureFixture(std::string assets = PW_ASSET_DIR) : te(std::move(assets)) {
    te.engine.RegisterScene("Figure", [this](engine::Scene& s) {
      engine::Object& cam = s.CreateObject("camera");
      cam.GetTransform().localPosition = {0, 1, -6};
      cam.AddComponent<engine::Camera>();
      empty = skin_model::SkinImage::Create(64, 64);
      empty.WriteAll(std::vector<engine::Color32>(64 * 64, engine::Color32{0, 0, 0, 0}));
      root = &s.CreateObject("root");
      figure = &scenes::BuildFigure(*root, "figure", empty);
    });
    te.engine.LoadSceneNow("Figure");
  }

  skin_model::Surface& Face(int part, int face) { return *figure->body->parts[part]->faces[face]; }

  testing_services::TestEngine te;
  skin_model::SkinImage empty;
  engine::Object* root = nullptr;
  skin_model::Character* figure = nullptr;
};

// A 64×64 skin whose every pixel is different from every other and from `salt`'s skins.
inline skin_model::SkinImage DistinctSkin(int width, int height, uint8_t salt) {
  skin_model::SkinImage skin = skin_model::SkinImage::Create(width, height);
  std::vector<engine::Color32> px;
  for (int i = 0; i < width * height; ++i)
    px.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), salt, 255});
  skin.WriteAll(px);
  return skin;
}
