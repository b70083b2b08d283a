// Position, rotation and scale of an object, local to its parent; world values are derived.
#pragma once

#include "engine/math.h"

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1, 1, 1};

  Transform* Parent() const;

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Quat Rotation() const;
  void SetRotation(Quat world);
  Vec3 EulerAngles() const { return Rotation().ToEuler(); }
  void SetEulerAngles(Vec3 worldDegrees) { SetRotation(Quat::FromEuler(worldDegrees)); }
  void SetLocalEulerAngles(Vec3 degrees) { localRotation = Quat::FromEuler(degrees); }
  // Turns about the object's own axes.
  void Rotate(Vec3 eulerDegrees) { localRotation = localRotation * Quat::FromEuler(eulerDegrees); }

  Mat4 LocalToWorld() const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 InverseTransformDirection(Vec3 world) const;

 private:
  Object& owner_;
};

}  // namespace engine
