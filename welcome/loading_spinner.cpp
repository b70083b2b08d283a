/*
 * Update sets each dot's alpha by its distance behind a head computed from the frame clock, so no
 * state is kept between frames.
 */
#include "welcome/loading_spinner.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace welcome {

void LoadingSpinner::Update() {
  if (dots.empty()) return;
  const float turn = std::fmod(GetEngine().GetClock().frameClock / PERIOD, 1.f);
  const int n = static_cast<int>(dots.size());
  const int head = static_cast<int>(turn * n) % n;
  for (int i = 0; i < n; ++i) {
    const int behind = (head - i + n) % n;  // 0 at the head, n - 1 just ahead of it
    // With 8 dots alpha falls by 0.2 a step: 1, 0.8, 0.6, 0.4, 0.2, then 0.15.
    dots[i]->color.a = std::max(0.15f, 1.f - behind * (1.f / n) * 1.6f);
  }
  GetEngine().RequestFrame();
}

}  // namespace welcome
