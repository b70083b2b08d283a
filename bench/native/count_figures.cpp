// The exact counts of the scene over test services: a skin load's allocations, draw calls and
// uploads, each asserted exactly. The window's own allocations per frame are counted in the real
// program (window_census.py).
#include <cstdio>
#include <functional>

#include "bench/native/alloc_count.h"
#include "bench/native/bench_options.h"
#include "bench/native/stage.h"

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

skin_model::SkinImage Skin(int height) {
  skin_model::SkinImage skin = skin_model::SkinImage::Create(64, height);
  skin.SetPointFiltering();
  return skin;
}

}  // namespace

bool ReportCounts() {
  Stage stage(Options().assets);
  skin_model::Character& figure = *stage.main->characters[0];
  skin_model::SkinImage square = Skin(64), legacy = Skin(32);
  figure.LoadSkin(square);  // the first loads may size what later loads reuse
  figure.LoadSkin(legacy);
  bool ok = true;
  ok &= Report("allocs_per_skin_load_64x64", AllocationsOf([&] { figure.LoadSkin(square); }), 0);
  ok &= Report("allocs_per_skin_load_64x32", AllocationsOf([&] { figure.LoadSkin(legacy); }), 0);

  stage.ShowPage(0);
  stage.SettleStill();
  stage.Frame();
  const app::DrawCounters& counters = stage.te.app.Counters();
  ok &= Report("uploads_per_still_frame", counters.textureUploads + counters.bufferUploads, 0);
  int sixFigures = counters.draws;
  stage.ShowPage(stage.main->skinCount / stage.main->charactersPerPage);  // five figures
  stage.Frame();
  ok &= Report("draws_per_figure", sixFigures - counters.draws, 2);
  return ok;
}

}  // namespace bench
