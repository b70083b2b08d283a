// The text size in More: a press takes the next step, stores it and draws every text at it from
// this frame on; the label says the size in use.
#include <cmath>

#include "engine/engine.h"
#include "engine/text_size.h"
#include "main_screen/scene_main_manager.h"

namespace main_screen {

void SceneMainManager::ButtonTextSizeClicked() {
  engine::ChooseNextTextSize(GetEngine());
  PlayClickSound();
  ShowTextSizeSetting();
}

void SceneMainManager::ShowTextSizeSetting() {
  const float scale = GetEngine().GetCanvas().textScale;
  if (currentTextSizeText)
    currentTextSizeText->text = engine::TextSizeLabel(static_cast<int>(std::lround(scale * 100)));
}

}  // namespace main_screen
