/*
 * Moves objects a little each frame by speed times the clock's frame time, so the pace does not
 * depend on the frame rate.
 */
#include "skin_model/animators.h"

#include "engine/engine.h"

namespace skin_model::Helper {

void Floater::Awake() {
  direction = UP;
  // Both bounds are fixed here from the starting height, so a maxDistance set after Awake has no
  // effect.
  minY = GetTransform().Position().y;
  maxY = GetTransform().Position().y + maxDistance;
}

void Floater::Update() {
  GetEngine().RequestFrame();  // always moving
  engine::Vec3 p = GetTransform().Position();
  float y = p.y + floatSpeed * direction * GetEngine().GetClock().frameTime;
  if (direction == UP && y > maxY) {
    direction = DOWN;
  } else if (direction == DOWN && y < minY) {
    direction = UP;
  } else {
    GetTransform().SetPosition({p.x, y, p.z});
  }
}

void Rotator::Update() {
  GetEngine().RequestFrame();  // always turning
  float s = dirClockWise ? rotateSpeed : -rotateSpeed;
  GetTransform().Rotate({0, s * GetEngine().GetClock().frameTime, 0});
}

}  // namespace skin_model::Helper
