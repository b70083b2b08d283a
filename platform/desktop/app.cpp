// The shared core of the front ends.
//  - engine + services wiring (services are made after the engine, handed its log)
//  - scene registration and the first scene
//  - the single frame function
//  - lazy renderer, made and freed with a current GL context
//  - asset folder check, log echo
#include "platform/desktop/app.h"

#include <cstdio>
#include <fstream>

#include "render/renderer.h"
#include "scenes/scenes.h"

namespace desktop {

App::App(std::string assetDir, const ServiceFactory& makeServices)
    : engine_(engine::Services{}, std::move(assetDir)), services_(makeServices(engine_.GetLog())) {
  engine_.GetServices() = {services_.prefs.get(), services_.audio.get(), services_.random.get()};
  scenes::RegisterScenes(engine_);
}

App::~App() = default;

bool App::Start(const std::string& scene) { return engine_.LoadSceneNow(scene); }

void App::RunFrame(float dt) { engine_.RunFrame(dt); }

void App::Render(int widthPx, int heightPx) {
  if (!renderer_) renderer_ = std::make_unique<render::Renderer>(engine_.Resources());
  renderer_->Draw(engine_, widthPx, heightPx);
}

std::string CheckAssetFolder(const std::string& assetDir) {
  const std::string probe = assetDir + "/Skins/0.png";
  if (std::ifstream(probe, std::ios::binary)) return "";
  return "no skin catalog in the asset folder " + assetDir + " (cannot read " + probe +
         "); build it with ./pw build, or pass --assets DIR naming the folder that holds Skins/";
}

void EchoLogToStderr(engine::Log& log) {
  log.SetSink([](const std::string& line) { std::fprintf(stderr, "[log] %s\n", line.c_str()); });
}

}  // namespace desktop
