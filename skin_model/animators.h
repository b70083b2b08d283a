// Two small animators the scenes attach to decorative objects.
#pragma once

#include "engine/component.h"

namespace skin_model::Helper {

// Bobs its object up and down between its start height and maxDistance above it. A step that
// would cross a bound is dropped and the direction turns, so the object never leaves the range.
class Floater : public engine::Component {
 public:
  static constexpr int UP = 1;
  static constexpr int DOWN = -1;

  float floatSpeed = 1;
  float maxDistance = 1;
  int direction = UP;
  float minY = 0, maxY = 0;

  void Awake() override;
  void Update() override;
};

// Spins its object about its own vertical axis; clockwise seen from above when dirClockWise.
class Rotator : public engine::Component {
 public:
  float rotateSpeed = 90;
  bool dirClockWise = true;

  void Update() override;
};

}  // namespace skin_model::Helper
