/*
 * Joins the engine, the services, the text measurer and the scenes in the constructor, then passes
 * frames through to them. RunFrame first hands over a waiting skin file, then lets the engine
 * advance; Render draws the state that leaves, and both update the one set of counters. ShutDown
 * sets a flag that makes every later RunFrame return at once.
 */
#include "app/app.h"

#include <filesystem>
#include <fstream>

#include "engine/text_size.h"
#include "main_screen/scene_main_manager.h"
#include "render/renderer.h"
#include "render/text_measurer.h"
#include "scenes/scenes.h"
#include "scenes/theme.h"
#include "skin_model/skin_catalog.h"

namespace app {

App::App(std::string assetDir, const ServiceFactory& makeServices, engine::Settings settings)
    : engine_(std::move(assetDir), std::move(settings)),
      services_(makeServices(
          ServiceContext{engine_.GetLog(), engine_.GetClock(), engine_.GetSettings(), engine_})) {
  engine_.GetResources().SetSkinRule(skin_catalog::IsSkinResource);
  // The engine gets plain pointers here and in SetTextMeasure; services_ and textMeasurer_ keep
  // the ownership.
  engine_.UseServices(services_.View());
  textMeasurer_ = std::make_unique<render::TextMeasurer>(engine_.GetResources(), engine_.GetLog());
  engine_.SetTextMeasure(textMeasurer_.get());
  scenes::RegisterScenes(engine_);
}

App::~App() {
  ShutDown();
  renderer_.reset();
}

void App::ShutDown() {
  // The destructor calls this again after an explicit ShutDown; the flag makes that second call
  // return before it saves or unloads.
  if (shutDown_) return;
  shutDown_ = true;
  services_.prefs->Save();
  engine_.UnloadScene();  // the scene's components still use the services
}

bool App::Start() { return Start(scenes::FIRST_SCENE); }

const char* App::FirstScene() { return scenes::FIRST_SCENE; }

engine::Color App::BarColor() { return scenes::theme::BAR; }

int App::PageIndex() {
  engine::Scene* scene = engine_.CurrentScene();
  if (!scene) return -1;
  // Revisions are unique across scenes, so a new scene never matches an old one's.
  if (scene->TreeRevision() != managerTreeRevision_) {
    engine::Object* controller = scene->Find("SceneMainManager");
    manager_ = controller ? controller->GetComponent<main_screen::SceneMainManager>() : nullptr;
    // A search that found no manager is remembered too, so another screen is not walked again
    // until its tree changes.
    managerTreeRevision_ = scene->TreeRevision();
  }
  return manager_ ? manager_->pageIndex : -1;
}

bool App::Start(const std::string& scene) {
  // The front end has told the engine of its host by now, and every screen is drawn at the size.
  engine::ApplyTextSize(engine_);
  return engine_.LoadSceneNow(scene);
}

void App::RunFrame(float dt, float idleBefore) {
  if (shutDown_) return;
  skinOpener_.Deliver(engine_);
  // Asked before the engine runs, over the whole time since the last frame: after 2 s of stillness
  // FrameLoop passes a dt of 1/60 and an idleBefore of about 1.983, which add up to 2 again.
  if (engine_.NeedsFrame(dt + idleBefore)) ++counters_.frames;
  engine_.RunFrame(dt, idleBefore);
}

void App::Render(int widthPx, int heightPx) {
  if (!renderer_)
    renderer_ = std::make_unique<render::Renderer>(engine_.GetResources(), engine_.GetLog());
  renderer_->Draw(engine_, widthPx, heightPx);
  const render::FrameStats& last = renderer_->LastFrame();
  counters_.draws = last.drawCalls;
  counters_.figures = last.figures;
  counters_.textureUploads = last.textureUploads;
  counters_.bufferUploads = last.bufferUploads;
}

std::string CheckAssetFolder(const std::string& assetDir) {
  const std::string probe = skin_catalog::FilePath(assetDir, 0);
  // An ifstream opens a folder without complaint; only a regular file is a catalog image.
  std::error_code error;
  const bool regular =
      std::filesystem::status(probe, error).type() == std::filesystem::file_type::regular;
  if (regular && std::ifstream(probe, std::ios::binary)) return "";
  // An error from status comes first, as it leaves regular false too and would otherwise read as a
  // wrong file type.
  const std::string why = error     ? error.message()
                          : regular ? "it cannot be opened"
                                    : "it is not a regular file";
  return "no skin catalog in the asset folder " + assetDir + " (cannot read " + probe + ": " + why +
         "); build it with ./pw build, or pass --assets DIR naming the folder that holds " +
         std::string(skin_catalog::FOLDER) + "/";
}

}  // namespace app
