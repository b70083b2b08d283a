#include "engine/engine.h"

#include <vector>

namespace engine {

Engine::Engine(Services services, std::string assetRoot)
    : services_(services), resources_(std::move(assetRoot)) {}

Engine::~Engine() {
  events_.Reset();
  scene_.reset();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

bool Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) return false;
  pendingScene_ = name;
  return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) return false;
  events_.Reset();
  scene_.reset();  // ends the old scene's routines before its objects go
  scene_ = std::make_unique<Scene>(*this, name);
  scene_->Routines().SetTime(clock_.frameClock, clock_.frameCount);
  it->second(*scene_);
  scene_->GoLive();
  return true;
}

void Engine::ForEachLiveComponent(void (Component::*call)()) {
  if (!scene_) return;
  // Collect first: a call may activate objects or add components.
  std::vector<Component*> live;
  scene_->ForEachObject([&](Object& o) {
    if (!o.ActiveInHierarchy()) return;
    for (auto& c : o.Components())
      if (c->enabled && c->started_) live.push_back(c.get());
  });
  for (Component* c : live)
    if (c->enabled && c->GetObject().ActiveInHierarchy()) (c->*call)();
}

void Engine::StartPending() {
  std::vector<Component*> fresh;
  scene_->ForEachObject([&](Object& o) {
    if (!o.ActiveInHierarchy()) return;
    for (auto& c : o.Components())
      if (c->enabled && c->awoken_ && !c->started_) fresh.push_back(c.get());
  });
  for (Component* c : fresh) {
    c->started_ = true;
    c->Start();
  }
}

void Engine::RunFrame(float dt) {
  // The clock says when this frame began: the first frame begins at 0, each later one `dt` after
  // the one before, since `dt` is the time the previous frame took.
  clock_.frameTime = dt;
  if (clock_.frameCount > 0) clock_.frameClock += dt;
  ++clock_.frameCount;
  if (scene_) {
    // Routines started by Start and by input handlers measure their waits from this frame.
    scene_->Routines().SetTime(clock_.frameClock, clock_.frameCount);
    StartPending();
    for (const InputEvent& e : input_.TakeQueued()) {
      input_.Apply(e);
      events_.Dispatch(e);
    }
    scene_->Routines().Tick();
    ForEachLiveComponent(&Component::Update);
    ForEachLiveComponent(&Component::OnGui);
  }
  input_.EndFrame();
  if (!pendingScene_.empty()) LoadSceneNow(std::exchange(pendingScene_, {}));
}

}  // namespace engine
