// The welcome screen: the logo and title over the sky, the loading icon, caption, bar and
// percentage, the tap caption (hidden until the count ends) and the transparent fader.
#pragma once

#include "engine/scene.h"

namespace scenes {

void BuildWelcomeScene(engine::Scene& scene);

}  // namespace scenes
