// A scene for the browser benchmark only (`?scene=Bench24`): 24 figures, each with its own
// catalog skin, in one view and one WebGL context, to show how many figures one page can draw.
#pragma once

#include "engine/engine.h"

namespace web {

inline constexpr const char* BENCH_SCENE = "Bench24";
inline constexpr int BENCH_FIGURES = 24;

void RegisterBenchScene(engine::Engine& engine);

}  // namespace web
