// Base of every scene component. The engine calls, in this order: the constructor (field
// initialisers), Awake (first set-up, when the object is active), Start (before the first frame
// the component takes part in), then Update and OnGui once a frame. UI events run between frames,
// before Update. OnPointerDown is called when a press lands on a pick volume of the object.
#pragma once

#include <functional>

#include "engine/routine.h"

namespace engine {

class Engine;
class Object;
class Transform;

class Component {
 public:
  virtual ~Component() = default;

  Object& GetObject() const { return *object_; }
  Transform& GetTransform() const;
  Engine& GetEngine() const;

  bool enabled = true;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnGui() {}
  virtual void OnPointerDown() {}

  // Runs the routine's first step now; later steps run between frames.
  RoutineHandle StartRoutine(Routine routine);
  // Calls `fn` after `first` seconds of engine time, then every `every` seconds.
  void InvokeRepeating(std::function<void()> fn, float first, float every);
  void CancelInvoke();

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace engine
