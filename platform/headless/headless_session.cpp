// Wiring of the headless program (see headless_session.h).
#include "platform/headless/headless_session.h"

#include "platform/desktop/sqlite_prefs.h"
#include "platform/desktop/system_random.h"
#include "platform/headless/png_file.h"
#include "scenes/scenes.h"

namespace headless {

HeadlessSession::HeadlessSession(const desktop::AppOptions& options)
    : options_(options),
      app_(options.assetsDir, [this](engine::Log& log) { return MakeServices(log); }),
      driver_(app_, {audio_, [this](const std::string& path) { return Screenshot(path); }}) {
  app_.GetEngine().GetCanvas().SetScreenSize(options_.width, options_.height);
}

desktop::AppServices HeadlessSession::MakeServices(engine::Log& log) {
  desktop::EchoLogToStderr(log);  // before the first service can write to it
  desktop::AppServices services;
  services.prefs = std::make_unique<desktop::SqlitePrefs>(options_.dataDir + "/prefs.sqlite3", log);
  auto audio = std::make_unique<testing_services::RecordingAudio>();
  audio_ = audio.get();
  services.audio = std::move(audio);
  services.random = std::make_unique<desktop::SystemRandom>();
  return services;
}

std::string HeadlessSession::Start() {
  if (app_.Start(scenes::FIRST_SCENE)) return "";
  return std::string("the first scene \"") + scenes::FIRST_SCENE + "\" is not registered";
}

std::string HeadlessSession::Screenshot(const std::string& path) {
  const int w = options_.width, h = options_.height;
  if (!gl_) {
    std::string error;
    gl_ = OffscreenGl::Create(w, h, &error);
    if (!gl_) return "cannot render offscreen for " + path + ": " + error;
  }
  gl_->MakeCurrent();
  app_.Render(w, h);
  return WritePngFile(path, w, h, gl_->ReadPixels());
}

}  // namespace headless
