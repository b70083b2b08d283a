/*
 * Steps the image's alpha in a coroutine that both directions share. A start stores speed,
 * callback and flags before it launches the routine, which reads them as it runs. Awake has to
 * find the image before any alpha is set.
 */
#include "panels/fader.h"

#include "engine/expect.h"
#include "engine/object.h"

namespace panels {

void Fader::Awake() {
  fadeImage = GetObject().GetComponent<engine::Image>();
  PW_EXPECT(fadeImage, "Fader on \"%s\" needs an Image on its own object",
            GetObject().Path().c_str());
}

void Fader::SetAlpha(float alpha) {
  engine::Color c = fadeImage->color;
  fadeImage->color = {c.r, c.g, c.b, alpha};
}

engine::RoutineHandle Fader::StartFadeIn(float speed) { return StartFadeIn(nullptr, speed); }

engine::RoutineHandle Fader::StartFadeIn(FadeDoneHandler onDone, float speed) {
  fadeSpeed = speed;
  onFadeDone = std::move(onDone);
  fadingIn = true;
  fadingOut = false;
  return StartRoutine(FadeInRoutine());
}

engine::RoutineHandle Fader::StartFadeOut(FadeDoneHandler onDone, float speed) {
  fadeSpeed = speed;
  onFadeDone = std::move(onDone);
  fadingIn = false;
  fadingOut = true;
  return StartRoutine(FadeOutRoutine());
}

engine::RoutineHandle Fader::StartFadeOut(float speed) { return StartFadeOut(nullptr, speed); }

engine::Routine Fader::FadeInRoutine() { return FadeRoutine(true); }

engine::Routine Fader::FadeOutRoutine() { return FadeRoutine(false); }

// Reads the fader's members at every step, so a later start changes a running fade.
engine::Routine Fader::FadeRoutine(bool in) {
  // A reference, because a copy would miss the opposite start clearing the flag while this routine
  // waits.
  bool& fading = in ? fadingIn : fadingOut;
  const float endValue = in ? 1.f : 0.f;
  for (;;) {
    // Tested before the step, so the callback runs one interval after the final alpha was set.
    if (!fading) {
      if (onFadeDone) onFadeDone();
      co_return;
    }
    const engine::Color c = fadeImage->color;
    const float step = fadeSpeed * (in ? STEP : -STEP);
    float a = c.a + step;
    // A step past the end lands on it: at speed 5 a fade-in at 0.9 would reach 1.15 and is set to
    // 1.
    if (in ? a >= 1 : !(a > 0)) {
      a = endValue;
      fading = false;
    }
    fadeImage->color = {c.r, c.g, c.b, a};
    co_await engine::Wait(INTERVAL);
  }
}

}  // namespace panels
