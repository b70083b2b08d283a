// The program as every front end runs it.
//  - owns the engine over the asset folder, the platform services and the renderer
//  - RunFrame(dt): the one frame step of the desktop loop, the headless driver and the browser
//  - Render(w, h): draws into the bound framebuffer; the renderer is made at the first call, so
//    an App without any GL context (unit tests, drive sessions without screenshots) works
//  - the start-up check that the asset folder holds a catalog
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace render {
class Renderer;
}

namespace desktop {

struct AppServices {
  std::unique_ptr<engine::PreferenceStore> prefs;
  std::unique_ptr<engine::AudioOutput> audio;
  std::unique_ptr<engine::Random> random;
};

// Services that log need the engine's log, which exists only once the engine does.
using ServiceFactory = std::function<AppServices(engine::Log&)>;

class App {
 public:
  App(std::string assetDir, const ServiceFactory& makeServices);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  // Needs the GL context that Render() used to be current, if Render() was ever called.
  ~App();

  engine::Engine& GetEngine() { return engine_; }
  // Loads the scene the program opens on; false when no such scene is registered.
  bool Start(const std::string& scene);
  void RunFrame(float dt);
  void Render(int widthPx, int heightPx);

 private:
  engine::Engine engine_;  // first: the services keep references to its log
  AppServices services_;
  std::unique_ptr<render::Renderer> renderer_;
};

// Empty when `assetDir` holds the catalog; else a message naming the folder and what to do.
std::string CheckAssetFolder(const std::string& assetDir);
// Echoes every engine log line to stderr, as well as keeping it.
void EchoLogToStderr(engine::Log& log);

}  // namespace desktop
