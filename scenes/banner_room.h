// Makes room on the main screen for a shown banner: what lies in the bottom bars moves up by the
// banner's strip (a bar's buttons placed on the canvas above it stay where they are), and the
// camera widens and tilts so that the 3D picture between the title bar and the raised bars shows
// what it showed down to the bars before; so no figure and no button lies under the banner.
// Without a banner the layout is the scene's own.
#pragma once

#include <vector>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/widgets.h"
#include "main_screen/ad_slots.h"

namespace scenes {

class BannerRoom : public engine::Component {
 public:
  // Set by the scene.
  const main_screen::AdSlots* adSlots = nullptr;  // the banner is theirs
  std::vector<engine::Widget*> bottomBars;
  engine::Camera* camera = nullptr;
  float pictureTop = 0;     // canvas y where the 3D picture's area begins
  float pictureBottom = 0;  // and where it ends, at the bars' top, with no banner

  void Start() override;
  void Update() override;
  float Room() const { return room_; }

 private:
  void MakeRoom(float strip);

  float room_ = 0;
  std::vector<engine::Widget*> lifted_;  // the bars' contents
  std::vector<float> liftedTops_;
  float fieldOfView_ = 0;
  engine::Quat rotation_;
};

}  // namespace scenes
