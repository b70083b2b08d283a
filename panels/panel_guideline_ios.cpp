/*
 * Cycles pictures and captions in step from one repeating timer, which Show restarts and Hide
 * leaves running.
 */
#include "panels/panel_guideline_ios.h"

#include "engine/expect.h"
#include "engine/object.h"

namespace panels {

void PanelGuidelineIOS::Awake() {
  // With these, every step's index lies inside both arrays.
  PW_EXPECT(!sprites.empty() && texts.size() >= sprites.size() && imageGuideline && textGuideline,
            "PanelGuidelineIOS on \"%s\" needs sprites, a text for each, an image and a text",
            GetObject().Path().c_str());
}

void PanelGuidelineIOS::Show() {
  // Without this, a second Show would leave two timers stepping the slides.
  CancelInvoke();
  step = 0;
  GetObject().SetActive(true);
  InvokeRepeating([this] { NextStep(); }, STEP_SECONDS, STEP_SECONDS);
}

void PanelGuidelineIOS::Hide() { GetObject().SetActive(false); }

void PanelGuidelineIOS::NextStep() {
  // Raised before drawing, so with three slides the order after Show is 1, 2, 0.
  step = (step + 1) % static_cast<int>(sprites.size());
  imageGuideline->sprite = sprites[step];
  textGuideline->text = texts[step];
}

}  // namespace panels
