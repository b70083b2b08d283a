/*
 * Derives world placement by walking up the chain of parents. The matrix and its revision go
 * through Refresh, which brings the ancestors up to date first and rebuilds the cached matrix if a
 * local value or the parent's revision differs. Rotation and the inverse functions use no cache:
 * they recurse through the parents' local fields on each call.
 */
#include "engine/transform.h"

#include <cstring>

#include "engine/object.h"

namespace engine {

namespace {
// Counts from 1, so 0 stays free to mean "never made" or "no parent".
uint64_t FreshWorldRevision() {
  static uint64_t last = 0;
  return ++last;
}
}  // namespace

Transform* Transform::Parent() const {
  Object* p = owner_.Parent();
  return p ? &p->GetTransform() : nullptr;
}

void Transform::Refresh() const {
  const Transform* p = Parent();
  // Asking for the revision refreshes the parent, which is why p->world_ can be read directly
  // below.
  const uint64_t parentRevision = p ? p->WorldRevision() : 0;
  const Local now{localPosition, localRotation, localScale};
  // Bitwise, so a value that keeps its bits (NaN included) is never taken for a change.
  if (revision_ != 0 && parentRevision == parentRevision_ &&
      std::memcmp(&now, &kept_, sizeof now) == 0)
    return;
  kept_ = now;
  const Mat4 local = Mat4::Trs(localPosition, localRotation, localScale);
  world_ = p ? p->world_ * local : local;
  parentRevision_ = parentRevision;
  revision_ = FreshWorldRevision();
}

const Mat4& Transform::LocalToWorld() const {
  Refresh();
  return world_;
}

uint64_t Transform::WorldRevision() const {
  Refresh();
  return revision_;
}

Vec3 Transform::Position() const {
  Transform* p = Parent();
  return p ? p->LocalToWorld().TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = Parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
  Transform* p = Parent();
  return p ? p->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
  Transform* p = Parent();
  localRotation = p ? p->Rotation().Inverse() * world : world;
}

// Undoes the parents first, then position, rotation and scale in that order. With no parent or
// rotation, position x 10 and scale x 2, world x 14 gives 2. Each scale must be non-zero, as it
// divides.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Transform* p = Parent();
  Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
  Vec3 v = localRotation.Inverse().Rotate(inParent - localPosition);
  return {v.x / localScale.x, v.y / localScale.y, v.z / localScale.z};
}

Vec3 Transform::InverseTransformDirection(Vec3 world) const {
  Transform* p = Parent();
  Vec3 inParent = p ? p->InverseTransformDirection(world) : world;
  Vec3 v = localRotation.Inverse().Rotate(inParent);
  return {v.x / localScale.x, v.y / localScale.y, v.z / localScale.z};
}

}  // namespace engine
