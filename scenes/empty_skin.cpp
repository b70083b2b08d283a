/*
 * Loads the image that legacy skins are widened over. A resource that fails to load and one of the
 * wrong size end the same way, with a log entry and a blank 64×64 image, so a bad file doesn't
 * stop the caller.
 */
#include "scenes/empty_skin.h"

#include "skin_model/skin_catalog.h"

namespace scenes {

skin_model::SkinImage LoadEmptySkin(engine::Engine& engine) {
  std::string error;
  skin_model::SkinImage image =
      skin_model::SkinImage::LoadResource(engine.GetResources(), skin_catalog::EMPTY_SKIN, &error);
  if (image && (image.Width() != 64 || image.Height() != 64)) {
    // Named by its file, as the resource store names the files it refuses.
    error = engine.GetResources().Root() + "/" + std::string(skin_catalog::EMPTY_SKIN) +
            ".png: it is " + std::to_string(image.Width()) + "×" + std::to_string(image.Height()) +
            ", the template is 64×64";
    // Emptying the image sends a wrong size, such as 64×32, down the same path as a failed load.
    image = {};
  }
  if (image) return image;
  engine.GetLog().Write("Image resource \"" + std::string(skin_catalog::EMPTY_SKIN) +
                        "\" cannot be used (" + error +
                        "); legacy skins are widened over a transparent image");
  return skin_model::SkinImage::Create(64, 64);
}

}  // namespace scenes
