#include "scenes/figure_builder.h"

#include <array>

#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "engine/widgets.h"
#include "scenes/face_table.h"
#include "skin_model/body.h"

namespace scenes {

namespace {

constexpr std::array<const char*, PART_COUNT> PART_NAMES = {
    "head",  "body",  "leftArm",  "rightArm",  "leftLeg",  "rightLeg",
    "head2", "body2", "leftArm2", "rightArm2", "leftLeg2", "rightLeg2"};
constexpr std::array<const char*, FACE_COUNT> FACE_NAMES = {"front", "back", "left",
                                                            "right", "top",  "bottom"};

struct FacePlacement {
  engine::Vec3 offset;  // in half sizes of the cuboid
  engine::Vec3 euler;   // turns the quad (facing -z) to face outwards
};

// Each face is seen from outside unmirrored; the top's bottom row meets the front.
constexpr std::array<FacePlacement, FACE_COUNT> PLACEMENTS = {{
    {{0, 0, -1}, {0, 0, 0}},    // front
    {{0, 0, 1}, {0, 180, 0}},   // back
    {{1, 0, 0}, {0, -90, 0}},   // left (the player's left, +x)
    {{-1, 0, 0}, {0, 90, 0}},   // right
    {{0, 1, 0}, {90, 0, 0}},    // top
    {{0, -1, 0}, {-90, 0, 0}},  // bottom
}};

Surface& BuildFace(engine::Object& part, int partIndex, int faceIndex, const CuboidGeometry& g,
                   const engine::Object& batch) {
  engine::Object& face = part.AddChild(FACE_NAMES[faceIndex]);
  const FacePlacement& p = PLACEMENTS[faceIndex];
  auto& t = face.GetTransform();
  t.localPosition = {p.offset.x * g.width / 2, p.offset.y * g.height / 2, p.offset.z * g.depth / 2};
  t.SetLocalEulerAngles(p.euler);
  float w = faceIndex == LEFT || faceIndex == RIGHT ? g.depth : g.width;
  float h = faceIndex == TOP || faceIndex == BOTTOM ? g.depth : g.height;
  t.localScale = {w, h, 1};

  auto& renderer = face.AddComponent<engine::MeshRenderer>();
  renderer.batch = &batch;
  renderer.material.cutout = partIndex >= PART_COUNT / 2;
  auto& surface = face.AddComponent<Surface>();
  const FaceRect& r = FACE_TABLE[partIndex][faceIndex];
  surface.x = r.x;
  surface.y = r.y;
  surface.width = r.width;
  surface.height = r.height;
  return surface;
}

BodyPart& BuildPart(engine::Object& bodyObject, int partIndex) {
  engine::Object& part = bodyObject.AddChild(PART_NAMES[partIndex]);
  CuboidGeometry g = PartGeometry(partIndex);
  part.GetTransform().localPosition = {g.x, g.y, g.z};
  auto& bodyPart = part.AddComponent<BodyPart>();
  std::array<Surface*, FACE_COUNT> faces{};
  for (int f = 0; f < FACE_COUNT; ++f) faces[f] = &BuildFace(part, partIndex, f, g, bodyObject);
  bodyPart.front = faces[FRONT];
  bodyPart.back = faces[BACK];
  bodyPart.left = faces[LEFT];
  bodyPart.right = faces[RIGHT];
  bodyPart.top = faces[TOP];
  bodyPart.bottom = faces[BOTTOM];
  return bodyPart;
}

Body& BuildBody(engine::Object& figure, const SkinImage& emptySkin, float height) {
  engine::Object& bodyObject = figure.AddChild("body");
  bodyObject.GetTransform().localScale = engine::Vec3{1, 1, 1} * (height / 32.f);
  auto& body = bodyObject.AddComponent<Body>();
  body.emptySkinTemplate = emptySkin;
  std::array<BodyPart*, PART_COUNT> parts{};
  for (int i = 0; i < PART_COUNT; ++i) parts[i] = &BuildPart(bodyObject, i);
  body.head = parts[HEAD];
  body.body = parts[BODY];
  body.leftArm = parts[LEFT_ARM];
  body.rightArm = parts[RIGHT_ARM];
  body.leftLeg = parts[LEFT_LEG];
  body.rightLeg = parts[RIGHT_LEG];
  body.head2 = parts[HEAD2];
  body.body2 = parts[BODY2];
  body.leftArm2 = parts[LEFT_ARM2];
  body.rightArm2 = parts[RIGHT_ARM2];
  body.leftLeg2 = parts[LEFT_LEG2];
  body.rightLeg2 = parts[RIGHT_LEG2];
  return body;
}

void BuildLabel(engine::Object& figure, const FigureStyle& style) {
  auto& label = figure.AddChild("label").AddComponent<engine::Text>();
  label.worldAnchored = true;
  label.rect = {-160, style.labelOffset, 320, style.labelSize * 1.3f};
  label.fontSize = style.labelSize;
  label.bold = true;
  label.color = {1, 1, 1, 1};
}

}  // namespace

Character& BuildFigure(engine::Object& parent, const std::string& name, const SkinImage& emptySkin,
                       const FigureStyle& style) {
  engine::Object& figure = parent.AddChild(name);
  auto& character = figure.AddComponent<Character>();
  character.body = &BuildBody(figure, emptySkin, style.height);
  auto& pick = figure.AddComponent<engine::BoxCollider>();
  float unit = style.height / 32.f;
  pick.center = {0, 16 * unit, 0};
  pick.size = {16 * unit, 32 * unit, 8 * unit};
  BuildLabel(figure, style);
  return character;
}

}  // namespace scenes
