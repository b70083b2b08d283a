#include "bench/native/stage.h"

#include <cstdio>
#include <cstdlib>

#include "scenes/scenes.h"

namespace bench {

namespace {
constexpr int WIDTH = 720, HEIGHT = 1280;

std::unique_ptr<headless::OffscreenGl> MakeGl() {
  std::string error;
  auto gl = headless::OffscreenGl::Create(WIDTH, HEIGHT, &error);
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
  te.Frames(1, dt);
  gl->MakeCurrent();
  te.app.Render(WIDTH, HEIGHT);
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

}  // namespace bench
