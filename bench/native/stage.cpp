/*
 * Brings up the Main scene over an offscreen GL context and lets a benchmark drive it. Step
 * advances the engine, Render draws its current state, and the Settle methods repeat frames until
 * the engine asks for no more or a limit is reached. Setup failures end the process, so a
 * constructed Stage has its scene manager in `main`.
 */
#include "bench/native/stage.h"

#include <cstdio>
#include <cstdlib>

#include "engine/widgets.h"
#include "scenes/scenes.h"

namespace bench {

namespace {

std::unique_ptr<headless::OffscreenGl> MakeGl() {
  std::string error;
  auto gl = headless::OffscreenGl::Create(Stage::WIDTH, Stage::HEIGHT, &error);
  if (!gl) {
    std::fprintf(stderr, "pw_bench: no offscreen GL context: %s\n", error.c_str());
    std::exit(1);
  }
  return gl;
}
}  // namespace

Stage::Stage(const std::string& assets) : gl(MakeGl()), te(assets) {
  scenes::RegisterScenes(te.engine);
  if (!te.engine.LoadSceneNow("Main")) {
    std::fprintf(stderr, "pw_bench: the Main scene is not registered\n");
    std::exit(1);
  }
  Frame();
  engine::Object* manager = te.engine.CurrentScene()->Find("SceneMainManager");
  main = manager ? manager->GetComponent<main_screen::SceneMainManager>() : nullptr;
  if (!main) {
    std::fprintf(stderr, "pw_bench: the Main scene has no SceneMainManager\n");
    std::exit(1);
  }
}

// The body runs before the members go, so the context is current while te, destroyed before gl, is
// torn down.
Stage::~Stage() { gl->MakeCurrent(); }

void Stage::Frame(float dt) {
  Step(dt);
  Render();
}

void Stage::Step(float dt) { te.Frames(1, dt); }

void Stage::Render() {
  gl->MakeCurrent();
  te.app.Render(WIDTH, HEIGHT);
}

void Stage::SettleStill() {
  constexpr int MOST_FRAMES = 600;
  constexpr float SOON = 0.5f;  // seconds
  const engine::Engine& engine = te.engine;
  for (int i = 0; i < MOST_FRAMES; ++i) {
    // Still means no frame is wanted and no wake is near: at clock 2.0 a wake at 2.3 keeps the
    // loop going, one at 7.0 ends it.
    if (!engine.NeedsFrame(1.f / 60) && engine.NextWakeTime() > engine.GetClock().frameClock + SOON)
      break;
    Frame();
  }
  Frame();
}

void Stage::Settle(int maxFrames) {
  SettleFrames(maxFrames);
  while (te.engine.RunIdleSlice()) {
  }
}

void Stage::SettleFrames(int maxFrames) {
  constexpr float DT = 1.f / 60;
  // Stops early once the app wants no frame, so a still scene runs none.
  for (int i = 0; i < maxFrames && te.app.NeedsFrame(DT); ++i) Frame(DT);
}

void Stage::ShowPage(int page) {
  main->pageIndex = page;
  main->LoadPage();
}

std::optional<engine::Vec2> Stage::Where(const char* name) {
  engine::Object* object = te.engine.CurrentScene()->Find(name);
  const engine::Widget* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
  if (!widget) return std::nullopt;
  return te.engine.GetCanvas().CanvasToScreen(widget->CanvasRect().Center());
}

bool Stage::HoldRotateRight() {
  const std::optional<engine::Vec2> at = Where("ButtonRotateRightHold");
  // No release follows: the pointer stays down for the frames that come after.
  if (at) te.engine.GetInput().PointerDown(*at);
  return at.has_value();
}

void Stage::TapAt(engine::Vec2 point) {
  te.engine.GetInput().PointerDown(point);
  te.engine.GetInput().PointerUp(point);
}

}  // namespace bench
