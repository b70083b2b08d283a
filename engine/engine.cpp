#include "engine/engine.h"

#include <limits>
#include <vector>

#include "engine/expect.h"

namespace engine {

Engine::Engine(std::string assetRoot, Settings settings)
    : settings_(std::move(settings)), resources_(std::move(assetRoot)) {}

Engine::~Engine() { UnloadScene(); }

void Engine::UseServices(const Services& services) {
  for (auto [name, service] : services.Named())
    PW_EXPECT(service, "Engine::UseServices: the service set has no \"%s\"", name);
  services_ = services;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

bool Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) return false;
  pendingScene_ = name;
  return true;
}

void Engine::UnloadScene() {
  focus_.Reset();
  events_.Reset();
  scene_.reset();  // ends the old scene's routines before its objects go
  ++sceneId_;      // answers still on their way to it are dropped
}

bool Engine::LoadSceneNow(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) return false;
  PW_EXPECT(services_.prefs, "Engine::LoadSceneNow(\"%s\"): no services yet (UseServices)",
            name.c_str());
  UnloadScene();
  scene_ = std::make_unique<Scene>(*this, name);
  scene_->Routines().SetTime(clock_.frameClock, clock_.frameCount);
  it->second(*scene_);
  scene_->GoLive();
  return true;
}

void Engine::ForEachLiveComponent(void (Component::*call)()) {
  if (!scene_) return;
  // A copy: a call may activate objects or add components, which makes the scene's list anew.
  calling_.assign(scene_->LiveComponents().begin(), scene_->LiveComponents().end());
  const uint64_t revision = scene_->TreeRevision();
  for (Component* c : calling_) {
    if (!c->enabled || !c->started_) continue;
    // Only a call that changed the tree can have made an object inactive.
    if (scene_->TreeRevision() != revision && !c->GetObject().ActiveInHierarchy()) continue;
    (c->*call)();
  }
}

void Engine::StartPending() {
  scene_->TakeUnstarted();
  calling_.clear();
  for (Component* c : scene_->LiveComponents())
    if (c->enabled && c->awoken_ && !c->started_) calling_.push_back(c);
  for (Component* c : calling_) {
    c->started_ = true;
    c->Start();
  }
}

void Engine::ServiceStep() {
  for (auto [name, service] : services_.Named()) service->Poll();
  answers_.Deliver(sceneId_);
}

void Engine::RunFrame(float dt, float idleBefore) {
  // The clock says when this frame began: the first frame begins at 0, each later one `dt` after
  // the one before, since `dt` is the time the previous frame took.
  clock_.frameTime = dt;
  if (clock_.frameCount > 0) clock_.frameClock += dt + idleBefore;
  ++clock_.frameCount;
  frameRequested_ = false;
  // What shows an image on its way looks again in this frame's Update.
  arrivalsSeen_ = resources_.Arrivals();
  if (scene_) {
    // Routines started by Start and by input handlers measure their waits from this frame.
    scene_->Routines().SetTime(clock_.frameClock, clock_.frameCount);
    StartPending();
    input_.TakeQueued(applying_);
    for (const InputEvent& e : applying_) {
      input_.Apply(e, events_.Withholds(e));
      events_.Dispatch(e);
    }
    ServiceStep();
    scene_->Routines().Tick();
    ForEachLiveComponent(&Component::Update);
    ForEachLiveComponent(&Component::OnGui);
    focus_.EndFrame();
    events_.RefreshLooks();
  } else {
    ServiceStep();
  }
  input_.EndFrame();
  if (!pendingScene_.empty()) LoadSceneNow(std::exchange(pendingScene_, {}));
}

bool Engine::NeedsFrame(float ahead) const {
  if (frameRequested_ || !pendingScene_.empty() || !answers_.Empty()) return true;
  if (resources_.Arrivals() != arrivalsSeen_) return true;
  if (input_.HasQueued() && (anyInputWakes_ || events_.Matters(input_.Queued()))) return true;
  for (auto [name, service] : services_.Named())
    if (service && service->Busy()) return true;
  if (!scene_) return false;
  return scene_->HasUnstarted() || scene_->Routines().NextDue() <= clock_.frameClock + ahead;
}

double Engine::NextWakeTime() const {
  return scene_ ? scene_->Routines().NextDue() : std::numeric_limits<double>::infinity();
}

}  // namespace engine
