#include "scenes/banner_room.h"

#include <cmath>

#include "engine/canvas.h"
#include "scenes/main_panels.h"
#include "scenes/theme.h"

namespace scenes {

void BannerRoom::Start() {
  for (engine::Widget* bar : bottomBars)
    for (const auto& child : bar->GetObject().Children())
      // What sits in or just above a bar moves with it (the page indicator over the grid's
      // bar too); buttons a bar places near the top of the canvas stay where they are.
      if (auto* widget = child->GetComponent<engine::Widget>();
          widget && bar->rect.y + widget->rect.y >= engine::Canvas::HEIGHT / 2) {
        lifted_.push_back(widget);
        liftedTops_.push_back(widget->rect.y);
      }
  fieldOfView_ = camera->fieldOfView;
  rotation_ = camera->GetTransform().localRotation;
}

void BannerRoom::Update() {
  const float strip = adSlots->bannerView ? adSlots->bannerView->StripHeight() : 0;
  if (strip != room_) MakeRoom(strip);
}

// The picture between pictureTop and pictureBottom is squeezed into pictureTop … pictureBottom −
// strip: a wider field of view scales it about the canvas centre by k, and a downward tilt moves
// it up until its top edge is back at pictureTop.
void BannerRoom::MakeRoom(float strip) {
  room_ = strip;
  for (size_t i = 0; i < lifted_.size(); ++i) lifted_[i]->rect.y = liftedTops_[i] - strip;
  const float centre = engine::Canvas::HEIGHT / 2;
  const float k = (pictureBottom - strip - pictureTop) / (pictureBottom - pictureTop);
  const float tanHalf = std::tan(fieldOfView_ * engine::DEG_TO_RAD / 2) / k;
  const float lift = (centre - pictureTop) * (1 - k);
  const float tilt = std::atan(lift / centre * tanHalf) / engine::DEG_TO_RAD;
  camera->fieldOfView = 2 * std::atan(tanHalf) / engine::DEG_TO_RAD;
  camera->GetTransform().localRotation = rotation_ * engine::Quat::FromEuler({tilt, 0, 0});
}

void BuildBannerRoom(engine::Scene& scene, main_screen::SceneMainManager& manager) {
  auto& room = scene.CreateObject("bannerRoom").AddComponent<BannerRoom>();
  room.adSlots = &manager.adSlots;
  for (engine::Object* panel : {manager.panelIndex, manager.panelShow})
    room.bottomBars.push_back(panel->GetComponent<engine::Widget>());
  room.camera = scene.MainCamera();
  room.pictureTop = theme::TITLE_BAR_HEIGHT;
  room.pictureBottom = engine::Canvas::HEIGHT - theme::BOTTOM_BAR_HEIGHT;
}

}  // namespace scenes
