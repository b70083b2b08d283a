/*
 * Turns the player's stored text size, or the system's scale while none is stored, into one of the
 * fixed percent steps and sets it as the canvas text scale. Choosing the next size stores it first
 * and then applies it by reading it back.
 */
#include "engine/text_size.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/engine.h"

namespace engine {

namespace {

bool IsStep(int percent) {
  return std::find(std::begin(TEXT_SIZES), std::end(TEXT_SIZES), percent) != std::end(TEXT_SIZES);
}

int NearestStep(float scale) {
  // Written as a negation so that NaN, like zero and negative scales, gives the first step.
  if (!(scale > 0)) return TEXT_SIZES[0];
  int nearest = TEXT_SIZES[0];
  for (int step : TEXT_SIZES)
    if (std::fabs(step - scale * 100) < std::fabs(nearest - scale * 100)) nearest = step;
  return nearest;
}

}  // namespace

int ChosenTextSize(PreferenceStore& prefs, float systemTextScale) {
  // A value of the other type reads as the default, which is no step either.
  if (!prefs.HasKey(KEY_TEXT_SIZE)) return NearestStep(systemTextScale);
  const int stored = prefs.GetInt(KEY_TEXT_SIZE, TEXT_SIZES[0]);
  // A stored number that is no step gives the first step, not the system's scale.
  return IsStep(stored) ? stored : TEXT_SIZES[0];
}

void ApplyTextSize(Engine& engine) {
  const int percent = ChosenTextSize(*engine.GetServices().prefs, engine.GetHost().systemTextScale);
  engine.GetCanvas().textScale = static_cast<float>(percent) / 100;
}

void ChooseNextTextSize(Engine& engine) {
  PreferenceStore& prefs = *engine.GetServices().prefs;
  // The search cannot miss, since ChosenTextSize returns nothing but steps.
  const int* chosen = std::find(std::begin(TEXT_SIZES), std::end(TEXT_SIZES),
                                ChosenTextSize(prefs, engine.GetHost().systemTextScale));
  // After the last step the choice wraps round to the first.
  const int next = chosen + 1 < std::end(TEXT_SIZES) ? chosen[1] : TEXT_SIZES[0];
  prefs.SetInt(KEY_TEXT_SIZE, next);
  prefs.Save();
  ApplyTextSize(engine);
}

std::string TextSizeLabel(int percent) { return "Text size : " + std::to_string(percent) + " %"; }

}  // namespace engine
