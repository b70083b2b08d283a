// A slideshow panel of guideline pictures, each with its caption: once shown it steps to the next
// slide every STEP_SECONDS on the engine's repeat timer and starts over after the last. Show
// itself changes no picture, so the first seconds show what the panel showed before.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"

namespace panels {

class PanelGuidelineIOS : public engine::Component {
 public:
  static constexpr float STEP_SECONDS = 2;

  // Set by the scene: at least one sprite, and a text for each.
  std::vector<engine::Sprite> sprites;
  std::vector<std::string> texts;
  engine::Image* imageGuideline = nullptr;
  engine::Text* textGuideline = nullptr;
  int step = 0;  // the slide NextStep showed last

  void Awake() override;
  // Starts the slideshow over: any running timer of this panel is cancelled first.
  void Show();
  // The timer runs on, so the next Show opens on the slide it reached.
  void Hide();
  // The next step shows slide 1 again; nothing shown changes now.
  void ResetGuideline() { step = 0; }

 private:
  void NextStep();
};

}  // namespace panels
