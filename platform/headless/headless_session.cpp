// Wiring of the headless program (see headless_session.h).
#include "platform/headless/headless_session.h"

#include "platform/linux/linux_services.h"
#include "platform/linux/png_file.h"
#include "platform/linux/skin_file.h"

namespace headless {

// Members are built in the order the header declares them. options_ and recordings_ must come
// before app_, whose service callback reads the first and fills the second, and driver_ comes last
// because it is given both app_ and recordings_. The two lambdas keep `this`, so a session must
// stay at one address.
HeadlessSession::HeadlessSession(const platform_linux::AppOptions& options,
                                 const engine::Settings& settings)
    : options_(options),
      app_(
          options.assetsDir,
          [this](const app::ServiceContext& context) { return MakeServices(context); }, settings),
      driver_(app_, {.recordings = recordings_,
                     .screenshot = [this](const std::string& path) { return Screenshot(path); }}) {
  app_.GetEngine().GetCanvas().SetScreenSize(options_.width, options_.height);
  app_.GetEngine().SetHost({.automated = true});  // a script drives every headless run
}

app::ServiceSet HeadlessSession::MakeServices(const app::ServiceContext& context) {
  // Before the first service can write to it.
  platform_linux::EchoLogToStderr(context.log, options_.verbose);
  app::ServiceSet services =
      platform_linux::LinuxServices(options_, context, ads::HousePacing::Scripted);
  // The plain pointers are taken while these locals still own the recorders. RecordingShare keeps
  // a reference to *links, so it has to be made before links is moved away; the move changes the
  // owner, not the object's address.
  auto audio = std::make_unique<RecordingAudio>();
  auto links = std::make_unique<RecordingLinks>();
  recordings_ = {audio.get(), links.get()};
  services.audio = std::move(audio);
  services.share = std::make_unique<RecordingShare>(*links);
  services.links = std::move(links);
  return services;
}

std::string HeadlessSession::Start() {
  if (!app_.Start()) return "the first scene is not registered";
  if (!options_.openPath.empty())
    app_.OpenSkinFile(platform_linux::ReadSkinDrop(options_.openPath));
  return "";
}

std::string HeadlessSession::Screenshot(const std::string& path) {
  const int w = options_.width, h = options_.height;
  // Made once and kept for later screenshots. After a failure gl_ stays null, so the next call
  // tries again.
  if (!gl_) {
    std::string error;
    gl_ = OffscreenGl::Create(w, h, &error);
    if (!gl_) return "cannot render offscreen for " + path + ": " + error;
  }
  // Binds the framebuffer first, so that Render draws into the one ReadPixels reads.
  gl_->MakeCurrent();
  app_.Render(w, h);
  return platform_linux::WritePngFile(path, w, h, gl_->ReadPixels());
}

}  // namespace headless
