// The desktop loop (see desktop_run.h).
#include "platform/desktop/desktop_run.h"

#include <iostream>

#include "engine/clock.h"
#include "platform/desktop/app.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/openal_audio.h"
#include "platform/desktop/sqlite_prefs.h"
#include "platform/desktop/system_random.h"
#include "scenes/scenes.h"

namespace desktop {

namespace {

AppServices DesktopServices(const AppOptions& options, engine::Log& log) {
  EchoLogToStderr(log);  // before the first service can write to it
  AppServices services;
  services.prefs = std::make_unique<SqlitePrefs>(options.dataDir + "/prefs.sqlite3", log);
  services.audio = std::make_unique<OpenAlAudio>(log);
  services.random = std::make_unique<SystemRandom>();
  return services;
}

void Loop(DesktopWindow& window, App& app) {
  engine::RealClock clock;
  engine::Canvas& canvas = app.GetEngine().GetCanvas();
  while (!window.ShouldClose()) {
    window.PollEvents();
    int w = 0, h = 0;
    window.FramebufferSize(w, h);
    if (w > 0 && h > 0) canvas.SetScreenSize(w, h);  // 0 × 0 while minimised
    app.RunFrame(clock.Tick());
    if (w > 0 && h > 0) app.Render(w, h);
    window.SwapBuffers();
  }
}

}  // namespace

DesktopOutcome RunDesktop(const AppOptions& options) {
  WindowOpening opening = DesktopWindow::Open(options.width, options.height, "Pebblewick");
  if (!opening.window) return {1, true, opening.error};
  DesktopWindow& window = *opening.window;
  App app(options.assetsDir, [&](engine::Log& log) { return DesktopServices(options, log); });
  if (!app.Start(scenes::FIRST_SCENE)) {
    std::cerr << "pebblewick: the first scene \"" << scenes::FIRST_SCENE
              << "\" is not registered\n";
    return {1, false, ""};
  }
  window.SetInput(&app.GetEngine().GetInput());
  Loop(window, app);
  window.SetInput(nullptr);
  return {0, false, ""};
}

}  // namespace desktop
