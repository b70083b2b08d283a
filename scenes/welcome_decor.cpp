#include "scenes/welcome_decor.h"

#include "scenes/blocks.h"
#include "scenes/theme.h"
#include "skin_model/animators.h"

namespace scenes {

namespace {

constexpr float ICON_DEPTH = 10;  // world units in front of the camera
constexpr float BLOCK_SIZE = 0.21f;
constexpr float BLOCK_TILT = -22;  // degrees: its top leans towards the camera
constexpr engine::Color DIRT{0.55f, 0.38f, 0.25f, 1};

// Dirt under a layer of grass, turning about its own upright axis.
void BuildGrassBlock(engine::Object& icon) {
  engine::Object& holder = icon.AddChild("block");
  holder.GetTransform().SetLocalEulerAngles({BLOCK_TILT, 0, 0});
  engine::Object& block = holder.AddChild("turning");
  auto& rotator = block.AddComponent<skin_model::Helper::Rotator>();
  rotator.rotateSpeed = 120;
  rotator.dirClockWise = true;
  const float s = BLOCK_SIZE, grass = s * 0.28f;
  AddBlock(block, "dirt", {0, -grass / 2, 0}, {s, s - grass, s}, DIRT);
  AddBlock(block, "grass", {0, (s - grass) / 2, 0}, {s * 1.02f, grass, s * 1.02f}, theme::GRASS);
}

}  // namespace

engine::Camera& BuildWelcomeCamera(engine::Scene& scene) {
  auto& camera = scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
  camera.fieldOfView = 40;
  camera.background = theme::SKY;
  return camera;
}

void AnimateLoadingIcon(engine::Widget& icon, const engine::Camera& camera) {
  const engine::Rect r = icon.CanvasRect();
  const engine::Ray ray = camera.CanvasRay(r.Center());
  const float along = ICON_DEPTH / ray.direction.z;
  engine::Object& object = icon.GetObject();
  object.GetTransform().localPosition = ray.origin + ray.direction * along;
  icon.worldAnchored = true;
  icon.rect = {-r.w / 2, -r.h / 2, r.w, r.h};
  auto& floater = object.AddComponent<skin_model::Helper::Floater>();
  floater.floatSpeed = 0.12f;  // world units a second: about 20 canvas units at this depth
  floater.maxDistance = 0.09f;
  BuildGrassBlock(object);
}

}  // namespace scenes
