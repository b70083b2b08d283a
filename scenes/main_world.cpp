// The main screen's 3D world: the camera, the ground, the grid of six figures on stone steps,
// and the viewer figure on its pedestal in front of a backdrop of its own, with its idle pose.
#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "scenes/blocks.h"
#include "scenes/figure_builder.h"
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "skin_model/idle_pose.h"

namespace scenes {

namespace {

constexpr int GRID_COLUMNS = 2;
constexpr int GRID_ROWS = 3;
constexpr float COLUMN_X = 1.45f;
// Rows stand on steps that rise away from the camera, so every figure is seen whole.
constexpr float ROW_RISE = 2.6f;
constexpr float ROW_DEPTH = 1.2f;
constexpr float VIEWER_HEIGHT = 2.8f;
constexpr engine::Vec3 VIEWER_POSITION{0, 1.9f, -6};

void BuildCamera(engine::Scene& scene) {
  engine::Object& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.GetTransform().localPosition = {0, 3.8f, -14};
  cameraObject.GetTransform().SetLocalEulerAngles({2, 0, 0});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.fieldOfView = 38;
  camera.background = theme::SKY;
}

engine::Transform& BuildPlane(engine::Scene& scene) {
  engine::Object& plane = scene.CreateObject("plane");
  AddBlock(plane, "ground", {0, -0.25f, 4}, {40, 0.5f, 40}, theme::GRASS);
  return plane.GetTransform();
}

engine::Transform& BuildGrid(engine::Scene& scene, const skin_model::SkinImage& emptySkin,
                             std::vector<skin_model::Character*>& figures) {
  engine::Object& grid = scene.CreateObject("grid");
  grid.GetTransform().localPosition = {0, 0.1f, 0};
  for (int row = 0; row < GRID_ROWS; ++row) {
    int step = GRID_ROWS - 1 - row;  // the top row of the screen stands highest
    float y = step * ROW_RISE, z = step * ROW_DEPTH;
    std::string name = "step" + std::to_string(step);
    if (step > 0)
      AddBlock(grid, name, {0, (y - 0.22f) / 2, z}, {6.6f, y - 0.02f, ROW_DEPTH}, theme::STONE);
    AddBlock(grid, name + "Edge", {0, y - 0.06f, z}, {6.64f, 0.12f, ROW_DEPTH + 0.04f},
             theme::STONE_LIGHT);
    for (int column = 0; column < GRID_COLUMNS; ++column) {
      int index = row * GRID_COLUMNS + column;
      skin_model::Character& figure =
          BuildFigure(grid, "characters[" + std::to_string(index) + "]", emptySkin, {});
      figure.GetTransform().localPosition = {column == 0 ? -COLUMN_X : COLUMN_X, y, z};
      figures.push_back(&figure);
    }
  }
  return grid.GetTransform();
}

skin_model::Character& BuildViewer(engine::Scene& scene, const skin_model::SkinImage& emptySkin) {
  engine::Object& stage = scene.CreateObject("viewerStage");
  FigureStyle style{
      .height = VIEWER_HEIGHT, .labelSize = 40, .labelOffset = 18, .labelGrows = true};
  skin_model::Character& viewer = BuildFigure(stage, "characterShow", emptySkin, style);
  viewer.GetTransform().localPosition = VIEWER_POSITION;
  // The viewer stands on a column in front of a backdrop of its own (ground here, sky as the
  // camera's background), which hides the lowered grid.
  engine::Object& figure = viewer.GetObject();
  AddBlock(figure, "pedestal", {0, -2.58f, 0}, {1.5f, 4.84f, 1.5f}, theme::STONE);
  AddBlock(figure, "pedestalTop", {0, -0.08f, 0}, {1.8f, 0.16f, 1.8f}, theme::STONE_LIGHT);
  AddBlock(figure, "backdropGround", {0, -3.2f, 5}, {40, 6, 0.1f}, theme::GRASS);
  viewer.GetObject().SetActive(false);
  return viewer;
}

}  // namespace

void BuildMainWorld(engine::Scene& scene, main_screen::SceneMainManager& manager,
                    const skin_model::SkinImage& emptySkin) {
  BuildCamera(scene);
  manager.plane = &BuildPlane(scene);
  manager.grid = &BuildGrid(scene, emptySkin, manager.characters);
  manager.characterShow = &BuildViewer(scene, emptySkin);
  skin_model::Body& viewerBody = *manager.characterShow->body;
  manager.idlePose = &viewerBody.GetObject().AddComponent<skin_model::IdlePose>();
  manager.idlePose->body = &viewerBody;
  manager.gridSky = theme::SKY;
  manager.viewerSky = theme::VIEWER_SKY;
}

}  // namespace scenes
