// The full-screen fader both screens put last into their scene, so that it lies above
// everything: a dark image that lets every press through, at the alpha the screen starts with.
#pragma once

#include "engine/scene.h"
#include "panels/fader.h"

namespace scenes {

panels::Fader& BuildScreenFader(engine::Scene& scene, float alpha);

}  // namespace scenes
