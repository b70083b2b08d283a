#include "panels/fader.h"

#include "engine/expect.h"
#include "engine/object.h"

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

// Both routines read the fader's members at every step: a later start changes a running one.
engine::Routine Fader::FadeInRoutine() {
  for (;;) {
    if (!fadingIn) {
      if (onFadeDone) onFadeDone();
      co_return;
    }
    const engine::Color c = fadeImage->color;
    const float step = fadeSpeed * STEP;
    float a = c.a + step;
    if (a >= 1) {
      a = 1;
      fadingIn = false;
    }
    fadeImage->color = {c.r, c.g, c.b, a};
    co_await engine::Wait(INTERVAL);
  }
}

engine::Routine Fader::FadeOutRoutine() {
  for (;;) {
    if (!fadingOut) {
      if (onFadeDone) onFadeDone();
      co_return;
    }
    const engine::Color c = fadeImage->color;
    const float step = fadeSpeed * -STEP;
    float a = c.a + step;
    if (!(a > 0)) {
      a = 0;
      fadingOut = false;
    }
    fadeImage->color = {c.r, c.g, c.b, a};
    co_await engine::Wait(INTERVAL);
  }
}
