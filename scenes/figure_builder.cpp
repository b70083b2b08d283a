#include "scenes/figure_builder.h"

#include <array>

#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "engine/widgets.h"
#include "scenes/face_table.h"
#include "scenes/text_room.h"
#include "skin_model/body.h"

namespace scenes {

namespace {

constexpr std::array<const char*, PART_COUNT> PART_NAMES = {
    "head",  "body",  "leftArm",  "rightArm",  "leftLeg",  "rightLeg",
    "head2", "body2", "leftArm2", "rightArm2", "leftLeg2", "rightLeg2"};
constexpr std::array<const char*, FACE_COUNT> FACE_NAMES = {"front", "back", "left",
                                                            "right", "top",  "bottom"};
// The scene references each part and face sets, in table order.
constexpr std::array<skin_model::BodyPart * skin_model::Body::*, PART_COUNT> PART_FIELDS = {
    &skin_model::Body::head,      &skin_model::Body::body,     &skin_model::Body::leftArm,
    &skin_model::Body::rightArm,  &skin_model::Body::leftLeg,  &skin_model::Body::rightLeg,
    &skin_model::Body::head2,     &skin_model::Body::body2,    &skin_model::Body::leftArm2,
    &skin_model::Body::rightArm2, &skin_model::Body::leftLeg2, &skin_model::Body::rightLeg2};
constexpr std::array<const char*, SLIM_ARM_COUNT> SLIM_ARM_NAMES = {
    "leftArmSlim", "rightArmSlim", "leftArmSlim2", "rightArmSlim2"};
constexpr std::array<skin_model::BodyPart * skin_model::Body::*, SLIM_ARM_COUNT> SLIM_ARM_FIELDS = {
    &skin_model::Body::leftArmSlim, &skin_model::Body::rightArmSlim,
    &skin_model::Body::leftArmSlim2, &skin_model::Body::rightArmSlim2};
constexpr std::array<skin_model::Surface * skin_model::BodyPart::*, FACE_COUNT> FACE_FIELDS = {
    &skin_model::BodyPart::front, &skin_model::BodyPart::back, &skin_model::BodyPart::left,
    &skin_model::BodyPart::right, &skin_model::BodyPart::top,  &skin_model::BodyPart::bottom};

struct FacePlacement {
  engine::Vec3 offset;  // in half sizes of the cuboid
  engine::Vec3 euler;   // turns the quad (facing -z) to face outwards
  float facing = 1;     // -1 mirrors the quad through its own plane: it faces the other way
};

// Each face shows its rectangle as the game lays it out. Seen from outside, front, back, sides
// and top are unmirrored, and the top's bottom row meets the front. The bottom rectangle also
// has its bottom row against the front and its left column on the player's right, so it is the
// top's picture turned to face down: mirrored front to back when seen from below, which no
// rotation gives.
constexpr std::array<FacePlacement, FACE_COUNT> PLACEMENTS = {{
    {{0, 0, -1}, {0, 0, 0}},       // front
    {{0, 0, 1}, {0, 180, 0}},      // back
    {{1, 0, 0}, {0, -90, 0}},      // left (the player's left, +x)
    {{-1, 0, 0}, {0, 90, 0}},      // right
    {{0, 1, 0}, {90, 0, 0}},       // top
    {{0, -1, 0}, {90, 0, 0}, -1},  // bottom
}};

// One part's cuboid: where it sits, its faces' rectangles in the skin, its layer, the part of
// the face table it shows (a slim arm: the arm it replaces), and the world units of a skin pixel.
struct PartSpec {
  const char* name;
  CuboidGeometry geometry;
  const PartFaces& faces;
  bool overlay;
  int part;
  float unit;
};

skin_model::Surface& BuildFace(engine::Object& part, const PartSpec& spec, int faceIndex,
                               const engine::Object& batch) {
  engine::Object& face = part.AddChild(FACE_NAMES[faceIndex]);
  const FacePlacement& p = PLACEMENTS[faceIndex];
  const CuboidGeometry& g = spec.geometry;
  auto& t = face.GetTransform();
  t.localPosition = {p.offset.x * g.width / 2, p.offset.y * g.height / 2, p.offset.z * g.depth / 2};
  t.SetLocalEulerAngles(p.euler);
  float w = faceIndex == LEFT || faceIndex == RIGHT ? g.depth : g.width;
  float h = faceIndex == TOP || faceIndex == BOTTOM ? g.depth : g.height;
  t.localScale = {w, h, p.facing};

  auto& renderer = face.AddComponent<engine::MeshRenderer>();
  renderer.batch = &batch;
  renderer.material.cutout = spec.overlay;
  renderer.material.depthLift = CoplanarRank(spec.part, faceIndex) * COPLANAR_LIFT * spec.unit;
  auto& surface = face.AddComponent<skin_model::Surface>();
  const FaceRect& r = spec.faces[faceIndex];
  surface.x = r.x;
  surface.y = r.y;
  surface.width = r.width;
  surface.height = r.height;
  return surface;
}

skin_model::BodyPart& BuildPart(engine::Object& bodyObject, const PartSpec& spec) {
  engine::Object& part = bodyObject.AddChild(spec.name);
  part.GetTransform().localPosition = {spec.geometry.x, spec.geometry.y, spec.geometry.z};
  auto& bodyPart = part.AddComponent<skin_model::BodyPart>();
  for (int f = 0; f < FACE_COUNT; ++f)
    bodyPart.*FACE_FIELDS[f] = &BuildFace(part, spec, f, bodyObject);
  return bodyPart;
}

skin_model::Body& BuildBody(engine::Object& figure, const skin_model::SkinImage& emptySkin,
                            float height) {
  engine::Object& bodyObject = figure.AddChild("body");
  bodyObject.GetTransform().localScale = engine::Vec3{1, 1, 1} * (height / 32.f);
  auto& body = bodyObject.AddComponent<skin_model::Body>();
  body.emptySkinTemplate = emptySkin;
  const float unit = height / 32.f;
  for (int i = 0; i < PART_COUNT; ++i)
    body.*PART_FIELDS[i] = &BuildPart(
        bodyObject, {PART_NAMES[i], PartGeometry(i), FACE_TABLE[i], i >= LAYER_PARTS, i, unit});
  for (int a = 0; a < SLIM_ARM_COUNT; ++a) {
    skin_model::BodyPart& arm =
        BuildPart(bodyObject, {SLIM_ARM_NAMES[a], SlimArmGeometry(a), SLIM_FACE_TABLE[a],
                               a >= SLIM_LEFT_ARM2, SLIM_REPLACES[a], unit});
    arm.GetObject().SetActive(false);  // the body shows it for a slim skin
    body.*SLIM_ARM_FIELDS[a] = &arm;
  }
  // The torso's second-layer top lies under the head but for two rims within the head's second
  // layer, where it could only ever show as dashes through that layer's clear texels.
  body.body2->top->GetObject().GetComponent<engine::MeshRenderer>()->enabled = false;
  return body;
}

engine::Text& BuildLabel(engine::Object& figure, const FigureStyle& style) {
  auto& label = figure.AddChild("label").AddComponent<engine::Text>();
  label.worldAnchored = true;
  label.oneLine = true;  // an own skin's file name may be long
  label.rect = {-160, style.labelOffset, 320, style.labelSize * 1.3f};
  label.fontSize = style.labelSize;
  label.bold = true;
  label.color = {1, 1, 1, 1};
  // White letters on the sky, the grass and the pale stone alike: a dark rim keeps them legible.
  label.outline = {0.1f, 0.11f, 0.14f, 0.8f};
  label.outlineWidth = 3;
  if (style.labelGrows)
    figure.AddComponent<TextRoom>();
  else
    label.fitToRect = true;
  return label;
}

}  // namespace

skin_model::Character& BuildFigure(engine::Object& parent, const std::string& name,
                                   const skin_model::SkinImage& emptySkin,
                                   const FigureStyle& style) {
  engine::Object& figure = parent.AddChild(name);
  auto& character = figure.AddComponent<skin_model::Character>();
  character.body = &BuildBody(figure, emptySkin, style.height);
  auto& pick = figure.AddComponent<engine::BoxCollider>();
  float unit = style.height / 32.f;
  pick.center = {0, 16 * unit, 0};
  pick.size = {16 * unit, 32 * unit, 8 * unit};
  character.label = &BuildLabel(figure, style);
  return character;
}

}  // namespace scenes
