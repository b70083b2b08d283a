// The loading icon: a ring of dots whose bright head runs round once every PERIOD seconds of
// engine time, with a fading tail, so the ring reads as spinning. It asks for frames only while
// its object is active.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"

namespace welcome {

class LoadingSpinner : public engine::Component {
 public:
  static constexpr float PERIOD = 1;

  // Set by the scene, in clockwise order.
  std::vector<engine::Image*> dots;

  void Update() override;
};

}  // namespace welcome
