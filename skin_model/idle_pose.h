// A figure at ease, as players know it from the game's dressing room: the arms sway a little about
// the shoulders, the legs about the hips, and the head turns and nods slowly. Each part is turned
// about its joint, both layers (and the slim arms, shown or not) about the same one, so the layers
// stay together; Rest() puts every part back where it was built.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace skin_model {

class Body;
class BodyPart;

class IdlePose : public engine::Component {
 public:
  Body* body = nullptr;  // set by the scene

  // The places as built, which the pose turns the parts from.
  void Awake() override;
  // Moves the motion on by `seconds` and poses the parts for it.
  void Advance(double seconds);
  // The parts as built; the motion starts again from its beginning.
  void Rest();
  double Phase() const { return phase_; }

 private:
  enum class Limb { Head, LeftArm, RightArm, LeftLeg, RightLeg };
  struct Joint {
    BodyPart* part;
    Limb limb;
    engine::Vec3 rest, pivot;
  };
  void Pose();
  void Add(BodyPart* first, BodyPart* second, Limb limb);

  std::vector<Joint> joints_;
  double phase_ = 0;
};

}  // namespace skin_model
