// The desktop loop (see desktop_run.h).
#include "platform/desktop/desktop_run.h"

#include <iostream>

#include "app/app.h"
#include "app/front_end.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/openal_device.h"
#include "platform/linux/linux_services.h"
#include "platform/linux/spawn_links.h"

namespace desktop {

namespace {

app::ServiceSet DesktopServices(const platform_linux::AppOptions& options,
                                const app::ServiceContext& context, DesktopWindow& window) {
  platform_linux::EchoLogToStderr(context.log);  // before the first service can write to it
  app::ServiceSet services =
      platform_linux::LinuxServices(options, context, ads::HousePacing::Timed);
  services.audio = OpenDesktopAudio(context.log);
  services.links = std::make_unique<platform_linux::SpawnLinks>(
      context.log, [&window] { window.RequestClose(); });
  return services;
}

}  // namespace

DesktopOutcome RunDesktop(const platform_linux::AppOptions& options,
                          const engine::Settings& settings) {
  WindowOpening opening = DesktopWindow::Open(options.width, options.height, "Pebblewick");
  if (!opening.window) return {1, opening.noDisplay, opening.error};
  DesktopWindow& window = *opening.window;
  app::App app(
      options.assetsDir,
      [&](const app::ServiceContext& context) { return DesktopServices(options, context, window); },
      settings);
  if (!app.Start()) {
    std::cerr << "pebblewick: the first scene is not registered\n";
    return {1, false, ""};
  }
  app::FrameLoop loop(app, window, window.RefreshInterval());
  while (!window.ShouldClose()) window.WaitEvents(loop.Turn());
  app.Services().prefs->Save();
  return {0, false, ""};
}

}  // namespace desktop
