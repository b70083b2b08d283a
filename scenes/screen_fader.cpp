/*
 * Builds one object with a canvas-sized image and a Fader on it; the caller's alpha goes into the
 * image's colour.
 */
#include "scenes/screen_fader.h"

#include "engine/canvas.h"
#include "engine/widgets.h"

namespace scenes {

panels::Fader& BuildScreenFader(engine::Scene& scene, float alpha) {
  engine::Object& object = scene.CreateObject("fader");
  auto& image = object.AddComponent<engine::Image>();
  image.rect = {0, 0, engine::Canvas::WIDTH, engine::Canvas::HEIGHT};
  image.color = {0.06f, 0.07f, 0.1f, alpha};
  return object.AddComponent<panels::Fader>();
}

}  // namespace scenes
