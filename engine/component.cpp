/*
 * Forwards a component's requests through its object to the scene and engine. Each call
 * dereferences object_, still null while a component is being constructed, so call these from
 * Awake on, not in a constructor.
 */
#include "engine/component.h"

#include "engine/object.h"
#include "engine/scene.h"

namespace engine {

Transform& Component::GetTransform() const { return object_->GetTransform(); }
Engine& Component::GetEngine() const { return object_->GetScene().GetEngine(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return object_->GetScene().Routines().Start(std::move(routine));
}

void Component::InvokeRepeating(std::function<void()> fn, float first, float every) {
  object_->GetScene().Routines().Repeat(this, std::move(fn), first, every);
}

void Component::CancelInvoke() { object_->GetScene().Routines().CancelRepeats(this); }

}  // namespace engine
