// The engine: the current scene, the clock, input and UI events, resources, the log and the
// platform's services. Every front end drives it with RunFrame(); nothing in it uses threads.
//
// RunFrame(dt) takes the time the previous frame took. One frame, in order: clock advance; Start of
// components that have not started; queued input (UI handlers and figure presses); the service
// step (every service polled, then the answers of the current scene delivered); routines and
// repeat timers; Update; OnGui; the focus given up by what the frame hid; every button's look for
// where the pointers are now; then a pending scene load replaces the scene.
//
// Frames only when needed: NeedsFrame() tells whether the next frame can differ from the last
// one. A front end that draws only then, and otherwise sleeps until input or NextWakeTime(),
// shows the same as one that draws every frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/canvas.h"
#include "engine/clock.h"
#include "engine/event_system.h"
#include "engine/focus.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/reply.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/text_measure.h"

namespace engine {

class Engine {
 public:
  explicit Engine(std::string assetRoot, Settings settings = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Hands over the platform's services; stops the program, naming the missing one, when the
  // set is not complete. Needed before the first scene loads.
  void UseServices(const Services& services);

  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }
  // Replaces the current scene at the end of the current frame. False for an unknown name.
  bool LoadScene(const std::string& name);
  // Replaces the current scene now; for start-up and tests, outside a frame.
  bool LoadSceneNow(const std::string& name);
  Scene* CurrentScene() const { return scene_.get(); }
  // Ends the current scene (its routines, then its objects), before the services it used go.
  void UnloadScene();

  // `idleBefore`: time that passed without frames before this one (a front end that slept); it
  // moves the frame clock on but is not part of the frame time.
  void RunFrame(float dt, float idleBefore = 0);

  // Whether the next frame, beginning `ahead` seconds after the current one began, can differ
  // from the last: input that matters (not a hovering mouse's move that changes no button's
  // look) or answers are waiting, a service is busy, a component awoke and has not
  // started, a routine waits for a frame or its time, a scene load is pending, a file the
  // resource store waited for arrived, or a component asked for the frame.
  bool NeedsFrame(float ahead) const;
  // Engine time of the earliest timed wake-up (a routine's wait or a repeat timer); +infinity
  // when nothing waits on time.
  double NextWakeTime() const;
  // A component that keeps changing what is shown (a spin, a fade) asks for the next frame.
  void RequestFrame() { frameRequested_ = true; }
  // While set, any input wakes the engine, a hovering mouse's move too: a screen paused for
  // want of input (the viewer's idle pose) goes on at the first sign of the player.
  void SetAnyInputWakes(bool wakes) { anyInputWakes_ = wakes; }
  // Work kept for still moments (decoding the skins likely shown next): one small slice, which
  // draws nothing and asks for no frame. True while more is left. A front end runs slices only
  // when no frame is due, and sleeps as before once none is left.
  bool RunIdleSlice() { return resources_.DecodeAhead(); }

  // A Reply bound to the current scene (engine/reply.h).
  template <class... Args>
  Reply<Args...> ReplyTo(std::type_identity_t<std::function<void(Args...)>> fn) {
    return Reply<Args...>(answers_, sceneId_, std::move(fn));
  }
  template <class T>
  Reply<T> ReplyTo(const Pending<T>& pending) {
    return ReplyTo<T>(pending.Setter());
  }

  const Clock& GetClock() const { return clock_; }
  Services& GetServices() { return services_; }
  const Settings& GetSettings() const { return settings_; }
  const Host& GetHost() const { return host_; }
  void SetHost(const Host& host) { host_ = host; }
  Log& GetLog() { return log_; }
  Input& GetInput() { return input_; }
  EventSystem& GetEvents() { return events_; }
  Focus& GetFocus() { return focus_; }
  Canvas& GetCanvas() { return canvas_; }
  // Null until the app hands one over (engine/text_measure.h).
  TextMeasure* GetTextMeasure() const { return textMeasure_; }
  void SetTextMeasure(TextMeasure* measure) { textMeasure_ = measure; }
  ResourceStore& GetResources() { return resources_; }

 private:
  void StartPending();
  void ServiceStep();
  void ForEachLiveComponent(void (Component::*call)());

  Services services_;
  Settings settings_;
  Host host_;
  AnswerQueue answers_;
  uint64_t sceneId_ = 0;
  bool frameRequested_ = false;
  bool anyInputWakes_ = false;
  ResourceStore resources_;
  uint64_t arrivalsSeen_ = 0;
  Log log_;
  Input input_;
  std::vector<InputEvent> applying_;  // the frame's events, taken from the queue
  Canvas canvas_;
  TextMeasure* textMeasure_ = nullptr;
  EventSystem events_{*this};
  Focus focus_{*this};
  Clock clock_;
  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
  std::vector<Component*> calling_;  // the components a frame step calls, kept for its capacity
};

}  // namespace engine
