// The instructions of one drawn frame beside those of the floor's, counted by callgrind in the
// same process: the program's render of the frame and the glFinish that makes the driver draw
// it, nothing else (not the step before it, no read-back). Run under
// `valgrind --tool=callgrind --collect-atstart=no`; each round collects one frame of ours and
// dumps it as "ours", then one of the floor's and dumps it as "floor".
#include <GLES3/gl3.h>
#include <valgrind/callgrind.h>

#include <cstdio>

#include "bench/native/bench_options.h"
#include "bench/native/raw_gl_view.h"
#include "bench/native/stage.h"

namespace bench {

namespace {

constexpr int WARM_UP = 3;  // the driver compiles its shader variants at their first draws

// The scene `kind` names, as a player leaves it: the first page at rest, or the viewer's figure
// turning with the rotate button held. Null when it cannot be set up.
const char* SetUp(Stage& stage, const std::string& kind) {
  stage.ShowPage(0);
  stage.SettleStill();
  if (kind == "grid") return nullptr;
  if (kind != "viewer") return "the kind is grid or viewer";
  stage.main->ShowSkin(3);
  stage.SettleStill();
  if (!stage.HoldRotateRight()) return "the viewer has no ButtonRotateRightHold";
  for (int i = 0; i < WARM_UP; ++i) stage.Frame();
  return nullptr;
}

void Counted(const char* name, auto draw) {
  CALLGRIND_TOGGLE_COLLECT;
  draw();
  glFinish();
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT(name);
}

}  // namespace

int FrameInstructions(const std::string& kind, int rounds) {
  Stage stage(Options().assets);
  if (const char* error = SetUp(stage, kind)) {
    std::fprintf(stderr, "pw_bench: %s\n", error);
    return 1;
  }
  stage.gl->MakeCurrent();
  RawGlView floor(stage.te.engine, Stage::WIDTH, Stage::HEIGHT);
  const int figures = kind == "grid" ? stage.main->charactersPerPage : 1;
  if (floor.Figures() != figures) {
    std::fprintf(stderr, "pw_bench: the %s shows %d figures, not %d\n", kind.c_str(),
                 floor.Figures(), figures);
    return 1;
  }
  for (int i = 0; i < WARM_UP; ++i) {
    stage.Frame();
    floor.Draw();
  }
  glFinish();
  for (int r = 0; r < rounds; ++r) {
    stage.Step();  // a turning figure turns between two frames, as in a window
    Counted("ours", [&] { stage.te.app.Render(Stage::WIDTH, Stage::HEIGHT); });
    Counted("floor", [&] { floor.Draw(); });
  }
  return 0;
}

}  // namespace bench
