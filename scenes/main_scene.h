// The main screen: the catalog grid on its stage, the viewer figure, the panels and buttons.
#pragma once

#include "engine/scene.h"

namespace scenes {

void BuildMainScene(engine::Scene& scene);

}  // namespace scenes
