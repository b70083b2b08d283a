// A scene for the browser benchmark only (`?scene=Bench24`): 24 figures, each with its own
// catalog skin, in one view and one WebGL context, to show how many figures one page can draw.
// The benchmark's own web build links this file in place of the page's no_extra_scenes.cpp.
#include <vector>

#include "engine/camera.h"
#include "platform/web/extra_scenes.h"
#include "scenes/figure_builder.h"
#include "scenes/theme.h"
#include "skin_model/skin_catalog.h"
#include "skin_model/skin_image.h"

namespace web {

namespace {

constexpr const char* BENCH_SCENE = "Bench24";
constexpr int BENCH_FIGURES = 24;
constexpr int COLUMNS = 4;
constexpr int ROWS = BENCH_FIGURES / COLUMNS;
constexpr float COLUMN_STEP = 1.6f;
constexpr float ROW_STEP = 2.7f;

// Puts catalog skins 0–23 on the figures once their bodies are set up.
class BenchSkins : public engine::Component {
 public:
  std::vector<skin_model::Character*> figures;
  void Start() override {
    for (size_t i = 0; i < figures.size(); ++i)
      figures[i]->LoadSkinResource(skin_catalog::ResourceName(i));
  }
};

void BuildBenchScene(engine::Scene& scene) {
  engine::Object& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.GetTransform().localPosition = {0, ROWS * ROW_STEP / 2, -25};
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.fieldOfView = 38;
  camera.background = scenes::theme::SKY;

  skin_model::SkinImage emptySkin = skin_model::SkinImage::Create(64, 64);
  engine::Object& grid = scene.CreateObject("grid");
  auto& skins = grid.AddComponent<BenchSkins>();
  for (int i = 0; i < BENCH_FIGURES; ++i) {
    const int row = i / COLUMNS, column = i % COLUMNS;
    skin_model::Character& figure =
        scenes::BuildFigure(grid, "characters[" + std::to_string(i) + "]", emptySkin, {});
    figure.GetTransform().localPosition = {(column - (COLUMNS - 1) / 2.f) * COLUMN_STEP,
                                           (ROWS - 1 - row) * ROW_STEP + 0.4f, 0};
    skins.figures.push_back(&figure);
  }
}

}  // namespace

void RegisterExtraScenes(engine::Engine& engine) {
  engine.RegisterScene(BENCH_SCENE, BuildBenchScene);
}

}  // namespace web
