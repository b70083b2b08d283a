#include "engine/transform.h"

#include "engine/object.h"

namespace engine {

Transform* Transform::Parent() const {
  Object* p = owner_.Parent();
  return p ? &p->GetTransform() : nullptr;
}

Mat4 Transform::LocalToWorld() const {
  Mat4 local = Mat4::Trs(localPosition, localRotation, localScale);
  Transform* p = Parent();
  return p ? p->LocalToWorld() * local : local;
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
