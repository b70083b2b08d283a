// Covers or uncovers the screen by changing only the alpha of the full-screen image on its own
// object: a fade-in rises to opaque, a fade-out falls to transparent, 0.05 × speed every 0.02 s.
//
//   fader.SetOpaque();
//   fader.StartFadeOut(2.3f);                    // the screen comes out from behind it
//   co_await fader.StartFadeIn(2);               // resumes one interval after alpha reached 1
//
// One set of parameters per fader: every start overwrites speed, callback and both flags, and a
// routine still running reads them at its next step (so a start of the other direction ends it).
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/widgets.h"

namespace panels {

class Fader : public engine::Component {
 public:
  using FadeDoneHandler = std::function<void()>;

  void Awake() override;

  void SetOpaque() { SetAlpha(1); }
  void SetTransparent() { SetAlpha(0); }
  engine::RoutineHandle StartFadeIn(float speed);
  engine::RoutineHandle StartFadeIn(FadeDoneHandler onDone, float speed);
  engine::RoutineHandle StartFadeOut(FadeDoneHandler onDone, float speed);
  engine::RoutineHandle StartFadeOut(float speed);

 private:
  static constexpr float STEP = 0.05f;
  static constexpr float INTERVAL = 0.02f;

  void SetAlpha(float alpha);
  engine::Routine FadeInRoutine();
  engine::Routine FadeOutRoutine();
  engine::Routine FadeRoutine(bool in);

  engine::Image* fadeImage = nullptr;
  bool fadingIn = false;
  bool fadingOut = false;
  FadeDoneHandler onFadeDone;
  float fadeSpeed = 0;
};

}  // namespace panels
