// The desktop loop (see desktop_run.h).
#include "platform/desktop/desktop_run.h"

#include <iostream>

#include "app/app.h"
#include "app/front_end.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/openal_device.h"
#include "platform/linux/email_share.h"
#include "platform/linux/linux_services.h"
#include "platform/linux/skin_file.h"
#include "platform/linux/spawn_links.h"
#include "platform/linux/system_motion.h"
#include "skin_model/skin_catalog.h"

namespace desktop {

namespace {

// Starts from the Linux set, then puts this window's sound, links and sharing in place of three of
// its entries. The closing callback holds the window by reference, so the window must outlive the
// services made here.
app::ServiceSet DesktopServices(const platform_linux::AppOptions& options,
                                const app::ServiceContext& context, DesktopWindow& window) {
  // The log stays in the engine (and in drive answers); the terminal gets its routine lines
  // only when asked.
  platform_linux::EchoLogToStderr(context.log, options.verbose);
  // First: it opens while the rest is made and the first frame drawn.
  auto audio = std::make_unique<DesktopAudio>(context.log);
  app::ServiceSet services =
      platform_linux::LinuxServices(options, context, ads::HousePacing::Timed);
  // The overrides must follow the call above, whose result fills the whole set at once.
  services.audio = std::move(audio);
  services.links = std::make_unique<platform_linux::SpawnLinks>(
      context.log, [&window] { window.RequestClose(); }, DesktopWindow::Wake);
  services.share =
      std::make_unique<platform_linux::EmailShareSheet>(context.log, DesktopWindow::Wake);
  return services;
}

}  // namespace

DesktopOutcome RunDesktop(const platform_linux::AppOptions& options,
                          const engine::Settings& settings) {
  // A size on the command line is taken as it is and not remembered.
  const std::string placeFile = options.dataDir + "/" + WINDOW_PLACE_FILE;
  WindowRequest request;
  if (options.sizeGiven) {
    request.width = options.width;
    request.height = options.height;
  } else {
    request.remembered = LoadWindowPlace(placeFile);
  }
  WindowOpening opening = DesktopWindow::Open(request, "Pebblewick");
  // Only a missing display sets noWindow; a window that fails for another reason, such as no GL ES
  // context, ends with exit code 1 and no headless fallback.
  if (!opening.window) return {1, opening.noDisplay, opening.error};
  DesktopWindow& window = *opening.window;
  window.SetIconFromSkin(skin_catalog::FilePath(options.assetsDir, 0));
  // Declared after the opening, so it is destroyed first, while the window and its GL context
  // still exist.
  app::App app(
      options.assetsDir,
      [&](const app::ServiceContext& context) { return DesktopServices(options, context, window); },
      settings);
  // Set before Start(), so the setting is in place when the first scene loads.
  app.GetEngine().SetHost({.reducedMotion = platform_linux::DesktopAsksForLessMotion()});
  if (!app.Start()) {
    std::cerr << "pebblewick: the first scene is not registered\n";
    return {1, false, ""};
  }
  if (!options.openPath.empty()) app.OpenSkinFile(platform_linux::ReadSkinDrop(options.openPath));
  // Runs inside GLFW's event processing, on this thread, so the reference to the app holds
  // throughout the loop.
  window.OnFilesDropped([&app](const std::vector<std::string>& paths) {
    platform_linux::OpenDroppedFiles(app, paths);
  });
  // Each turn returns the seconds to sleep: zero or less goes straight to the next turn, infinity
  // waits for an event. At 60 Hz the interval passed is 1/60 s.
  app::FrameLoop loop(app, window, window.RefreshInterval());
  while (!window.ShouldClose()) window.WaitEvents(loop.Turn());
  app.ShutDown();
  // The place is read while the window is still open. A failed save is only reported; the exit
  // code stays 0.
  if (!options.sizeGiven) {
    std::string error = SaveWindowPlace(placeFile, window.Place());
    if (!error.empty())
      std::cerr << "pebblewick: the window's place is not kept: " << error << "\n";
  }
  return {0, false, ""};
}

}  // namespace desktop
