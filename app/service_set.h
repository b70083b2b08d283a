// The services one front end owns: one of each interface of engine/services.h. A front end
// starts from Unavailable(), puts in what it really has, and hands the set to its App, which
// keeps it alive for as long as the engine and gives the engine its View().
#pragma once

#include <memory>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/services.h"
#include "engine/settings.h"

namespace engine {
class Engine;
}

namespace app {

struct ServiceSet {
#define PW_SERVICE_OWNER(Interface, name) std::unique_ptr<engine::Interface> name;
  PW_SERVICE_LIST(PW_SERVICE_OWNER)
#undef PW_SERVICE_OWNER

  // Every service but the preference store, the audio and the random source (which every front
  // end has) as its "unavailable" form.
  static ServiceSet Unavailable();
  engine::Services View() const;
};

// What a service may need from the engine when it is made: its log, its clock (web-request
// time-outs count in engine time), the settings (which ad networks, where storage lies), and the
// engine itself for the in-app ad networks, whose cards lie in the current scene.
struct ServiceContext {
  engine::Log& log;
  const engine::Clock& clock;
  const engine::Settings& settings;
  engine::Engine& engine;
};

}  // namespace app
