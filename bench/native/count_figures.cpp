// The exact counts: allocations, draw calls and uploads, each asserted exactly.
#include <cstdio>
#include <functional>

#include "bench/native/alloc_count.h"
#include "bench/native/bench_options.h"
#include "bench/native/stage.h"
#include "engine/widgets.h"

namespace bench {
namespace {

size_t AllocationsOf(const std::function<void()>& work) {
  size_t before = AllocationCount();
  work();
  return AllocationCount() - before;
}

bool Report(const char* name, long value, long bound) {
  std::printf("%s value=%ld target=%ld\n", name, value, bound);
  return value <= bound;
}

// Steps until nothing waits for a frame or for the next moment (the scene's fade-in has run
// out), so the next frame is a still one; timers further off (a banner's turn) may still wait.
void Settle(Stage& stage) {
  constexpr int MOST_FRAMES = 600;
  constexpr float SOON = 0.5f;  // seconds
  const engine::Engine& engine = stage.te.engine;
  for (int i = 0; i < MOST_FRAMES; ++i) {
    if (!engine.NeedsFrame(1.f / 60) && engine.NextWakeTime() > engine.GetClock().frameClock + SOON)
      break;
    stage.Frame();
  }
  stage.Frame();
}

SkinImage Skin(int height) {
  SkinImage skin = SkinImage::Create(64, height);
  skin.SetPointFiltering();
  return skin;
}

}  // namespace

bool ReportCounts() {
  Stage stage(Options().assets);
  Character& figure = *stage.main->characters[0];
  SkinImage square = Skin(64), legacy = Skin(32);
  figure.LoadSkin(square);  // the first loads may size what later loads reuse
  figure.LoadSkin(legacy);
  bool ok = true;
  ok &= Report("allocs_per_skin_load_64x64", AllocationsOf([&] { figure.LoadSkin(square); }), 0);
  ok &= Report("allocs_per_skin_load_64x32", AllocationsOf([&] { figure.LoadSkin(legacy); }), 0);

  stage.ShowPage(0);
  Settle(stage);
  ok &= Report("allocs_per_still_frame", AllocationsOf([&] { stage.Frame(); }), 0);
  const app::DrawCounters& counters = stage.te.app.Counters();
  ok &= Report("uploads_per_still_frame", counters.textureUploads + counters.bufferUploads, 0);
  int sixFigures = counters.draws;
  stage.ShowPage(stage.main->skinCount / stage.main->charactersPerPage);  // five figures
  stage.Frame();
  ok &= Report("draws_per_figure", sixFigures - counters.draws, 2);

  stage.main->ShowSkin(3);
  Settle(stage);
  // Turned as a player turns it: the rotate button held down, so the frame also runs the
  // button's pressed look and the event system's choice of looks.
  engine::Engine& engine = stage.te.engine;
  engine::Object* rotate = engine.CurrentScene()->Find("ButtonRotateRightHold");
  const engine::Widget* button = rotate ? rotate->GetComponent<engine::Widget>() : nullptr;
  if (!button) {
    std::fprintf(stderr, "pw_bench: the viewer has no ButtonRotateRightHold\n");
    return false;
  }
  engine.GetInput().PointerDown(engine.GetCanvas().CanvasToScreen(button->CanvasRect().Center()));
  const float yaw = stage.main->showBodyTransform->EulerAngles().y;
  for (int i = 0; i < 3; ++i) stage.Frame();
  ok &= Report("allocs_per_turning_frame", AllocationsOf([&] { stage.Frame(); }), 0);
  if (stage.main->showBodyTransform->EulerAngles().y == yaw) {
    std::fprintf(stderr, "pw_bench: holding ButtonRotateRightHold did not turn the viewer\n");
    ok = false;
  }
  return ok;
}

}  // namespace bench
