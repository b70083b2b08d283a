#include "skin_model/idle_pose.h"

#include <cmath>

#include "engine/object.h"
#include "skin_model/body.h"

namespace skin_model {

namespace {

// The motion counts in the game's ticks, 20 a second, as its own idle sway does.
constexpr double TICKS = 20;
constexpr double RAD = 180 / 3.14159265358979323846;
constexpr float SHOULDER_BELOW_TOP = 2;  // skin pixels

}  // namespace

void IdlePose::Add(BodyPart* first, BodyPart* second, Limb limb) {
  if (!first) return;
  const engine::Vec3 c = first->GetTransform().localPosition;
  const float half = first->front->GetTransform().localScale.y / 2;
  // Both layers turn about the first layer's joint: the neck, the shoulder, the hip.
  const engine::Vec3 pivot = limb == Limb::Head ? c - engine::Vec3{0, half, 0}
                             : limb == Limb::LeftArm || limb == Limb::RightArm
                                 ? c + engine::Vec3{0, half - SHOULDER_BELOW_TOP, 0}
                                 : c + engine::Vec3{0, half, 0};
  for (BodyPart* part : {first, second})
    if (part) joints_.push_back({part, limb, part->GetTransform().localPosition, pivot});
}

void IdlePose::Awake() {
  joints_.clear();
  if (!body) return;
  Body& b = *body;
  Add(b.head, b.head2, Limb::Head);
  Add(b.leftArm, b.leftArm2, Limb::LeftArm);
  Add(b.rightArm, b.rightArm2, Limb::RightArm);
  Add(b.leftArmSlim, b.leftArmSlim2, Limb::LeftArm);
  Add(b.rightArmSlim, b.rightArmSlim2, Limb::RightArm);
  Add(b.leftLeg, b.leftLeg2, Limb::LeftLeg);
  Add(b.rightLeg, b.rightLeg2, Limb::RightLeg);
}

void IdlePose::Advance(double seconds) {
  phase_ += seconds;
  Pose();
}

void IdlePose::Rest() {
  phase_ = 0;
  for (const Joint& j : joints_) {
    engine::Transform& t = j.part->GetTransform();
    if (!(t.localPosition == j.rest)) t.localPosition = j.rest;
    t.localRotation = {};
  }
}

// Degrees for each limb at the phase. The arms as the game sways them: each swings out from the
// side by 0° to 5.7° and forward and back by up to 2.9°, the two mirrored; the legs by up to
// 1.2°, one forward as the other goes back; the head looks about by up to 7° and nods by 3.5°,
// slower than the arms, so the motion never repeats in step.
void IdlePose::Pose() {
  const double ticks = phase_ * TICKS;
  const float out = static_cast<float>((std::cos(ticks * 0.09) * 0.05 + 0.05) * RAD);
  const float swing = static_cast<float>(std::sin(ticks * 0.067) * 0.05 * RAD);
  const float stride = static_cast<float>(std::sin(phase_ * 1.1) * 1.2);
  const float look = static_cast<float>(std::sin(phase_ * 0.45) * 7);
  const float nod = static_cast<float>(std::sin(phase_ * 0.3 + 0.7) * 3.5);
  for (const Joint& j : joints_) {
    // The player's left is +x, the front faces -z: a turn about +z takes a hanging left arm out.
    engine::Vec3 euler;
    switch (j.limb) {
      case Limb::Head:
        euler = {nod, look, 0};
        break;
      case Limb::LeftArm:
        euler = {-swing, 0, out};
        break;
      case Limb::RightArm:
        euler = {swing, 0, -out};
        break;
      case Limb::LeftLeg:
        euler = {stride, 0, 0};
        break;
      case Limb::RightLeg:
        euler = {-stride, 0, 0};
        break;
    }
    const engine::Quat q = engine::Quat::FromEuler(euler);
    engine::Transform& t = j.part->GetTransform();
    t.localRotation = q;
    t.localPosition = j.pivot + q.Rotate(j.rest - j.pivot);
  }
}

}  // namespace skin_model
