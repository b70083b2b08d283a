// The program as every front end runs it: the engine over the asset folder, one complete service
// set, the scenes, the renderer, and the one frame function.
//
//   app::App app(assetDir, [&](const app::ServiceContext& c) { return MyServices(c); });
//   app.Start();                 // the first scene
//   app.RunFrame(dt);            // once a frame (or through app::FrameLoop, front_end.h)
//   app.Render(widthPx, heightPx);
//
// The desktop window, the headless driver, the browser page and the unit tests all make their
// App this way, each with its own services, so the wiring cannot drift. Shut-down (ShutDown(),
// or the destructor for a front end that does not call it): what the preferences hold reaches
// storage, then the scene goes; then the services it used, then the engine.
#pragma once

#include <memory>
#include <string>

#include "app/open_skin.h"
#include "app/service_set.h"
#include "engine/engine.h"

namespace main_screen {
class SceneMainManager;
}  // namespace main_screen

namespace render {
class Renderer;
class TextMeasurer;
struct FrameStats;
}  // namespace render

namespace app {

using ServiceFactory = std::function<ServiceSet(const ServiceContext&)>;

// What `stats` reports: frames drawn, and the last drawn frame's work.
struct DrawCounters {
  long frames = 0;  // frames at which the engine asked for a draw
  int draws = 0;
  int figures = 0;  // figures drawn
  int textureUploads = 0;
  int bufferUploads = 0;
};

class App {
 public:
  App(std::string assetDir, const ServiceFactory& makeServices, engine::Settings settings = {});
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  // Needs the GL context that Render() used to be current, if Render() was ever called.
  ~App();

  // The end of the app's run: flushes the preferences, then takes the scene down (its
  // components use the services). Once; later calls do nothing, and no frame runs after it.
  // Between frames only: the scene's own handlers run inside one.
  void ShutDown();
  bool IsShutDown() const { return shutDown_; }

  engine::Engine& GetEngine() { return engine_; }
  ServiceSet& Services() { return services_; }
  // Loads the scene the program opens on; false when no such scene is registered.
  bool Start();
  bool Start(const std::string& scene);
  static const char* FirstScene();
  // The colour of the bars a front end draws where its drawable is wider or taller than the
  // canvas: the screens' own bar colour, so the bars read as part of the app.
  static engine::Color BarColor();

  // One frame of `dt` seconds (see engine::Engine::RunFrame); counts it as drawn when the
  // engine asked for it.
  void RunFrame(float dt, float idleBefore = 0);
  bool NeedsFrame(float ahead) const {
    return engine_.NeedsFrame(ahead) || skinOpener_.Ready(engine_);
  }
  // A player's skin file for the viewer; it opens at the start of the first frame that the
  // main screen is up for (app/open_skin.h).
  void OpenSkinFile(SkinFileDrop file) { skinOpener_.Offer(std::move(file)); }
  // Draws into the bound framebuffer; the renderer is made at the first call, so an App without
  // any GL context (unit tests, drive sessions without screenshots) works.
  void Render(int widthPx, int heightPx);
  const DrawCounters& Counters() const { return counters_; }
  // The grid page the main screen shows, or -1 on any other screen (for a front end's stats).
  int PageIndex();

 private:
  engine::Engine engine_;  // first: made before and gone after the services that use its log
  ServiceSet services_;
  std::unique_ptr<render::Renderer> renderer_;
  std::unique_ptr<render::TextMeasurer> textMeasurer_;  // the engine's, for layouts
  DrawCounters counters_;
  SkinFileOpener skinOpener_;
  bool shutDown_ = false;
  // The main screen's manager as last found, valid while the scene tree keeps this revision:
  // finding it walks the whole tree.
  uint64_t managerTreeRevision_ = 0;
  main_screen::SceneMainManager* manager_ = nullptr;
};

// Empty when `assetDir` holds the catalog; else a message naming the folder and what to do.
std::string CheckAssetFolder(const std::string& assetDir);

}  // namespace app
