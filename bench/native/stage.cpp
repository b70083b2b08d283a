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
  main = manager ? manager->GetComponent<SceneMainManager>() : nullptr;
  if (!main) {
    std::fprintf(stderr, "pw_bench: the Main scene has no SceneMainManager\n");
    std::exit(1);
  }
}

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
    if (!engine.NeedsFrame(1.f / 60) && engine.NextWakeTime() > engine.Time().frameClock + SOON)
      break;
    Frame();
  }
  Frame();
}

void Stage::Settle(int maxFrames) {
  constexpr float DT = 1.f / 60;
  for (int i = 0; i < maxFrames && te.app.NeedsFrame(DT); ++i) Frame(DT);
  while (te.engine.RunIdleSlice()) {
  }
}

void Stage::ShowPage(int page) {
  main->pageIndex = page;
  main->LoadPage();
}

bool Stage::HoldRotateRight() {
  engine::Engine& engine = te.engine;
  engine::Object* rotate = engine.CurrentScene()->Find("ButtonRotateRightHold");
  const engine::Widget* button = rotate ? rotate->GetComponent<engine::Widget>() : nullptr;
  if (!button) return false;
  engine.GetInput().PointerDown(engine.GetCanvas().CanvasToScreen(button->CanvasRect().Center()));
  return true;
}

}  // namespace bench
