// The welcome screen's moving decoration: the camera its 3D part is seen through (its clear
// colour is the sky), and the loading icon, which bobs while a grass block turns in its ring of
// dots. Both animators sit inside the icon, so they stop when the count ends and hides it, and
// the screen falls still while it waits for the tap.
#pragma once

#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace scenes {

engine::Camera& BuildWelcomeCamera(engine::Scene& scene);
// Anchors `icon` to the world point under its centre and adds the bob and the turning block.
void AnimateLoadingIcon(engine::Widget& icon, const engine::Camera& camera);

}  // namespace scenes
