// Position, rotation and scale of an object, local to its parent; world values are derived.
// The world matrix is kept between frames and made again only when a local value of the object
// or of an ancestor changed, so the local fields stay plain fields that anyone may assign.
#pragma once

#include <cstdint>

#include "engine/math.h"

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1, 1, 1};

  Object& GetObject() const { return owner_; }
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

  const Mat4& LocalToWorld() const;
  // Moves on whenever LocalToWorld changes (never repeating a number, across all transforms):
  // what a cache of anything built from the world matrix compares.
  uint64_t WorldRevision() const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 InverseTransformDirection(Vec3 world) const;

 private:
  struct Local {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  void Refresh() const;

  Object& owner_;
  mutable Local kept_;  // the local values world_ was made from
  mutable Mat4 world_;
  mutable uint64_t revision_ = 0;  // 0: world_ never made
  mutable uint64_t parentRevision_ = 0;
};

}  // namespace engine
