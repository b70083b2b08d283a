// The program without a window.
//  - App on a virtual clock (time moves only when the driver runs frames)
//  - services: the Linux set (SQLite preferences at <data dir>/prefs.sqlite3), with sounds,
//    links and shares recorded instead of played and opened; quit ends the session
//  - canvas of the --size; an offscreen GL framebuffer of that size, made at the first
//    screenshot, so sessions that never take one need no GL at all
//  - the Driver wired to all of it
#pragma once

#include <memory>
#include <string>

#include "app/app.h"
#include "platform/headless/driver.h"
#include "platform/headless/offscreen_gl.h"
#include "platform/headless/recordings.h"
#include "platform/linux/options.h"

namespace headless {

class HeadlessSession {
 public:
  // `options` has its folders resolved; the data folder exists.
  // The session's end shuts the app down (its preferences flushed).
  HeadlessSession(const platform_linux::AppOptions& options, const engine::Settings& settings);

  // Loads the first scene; "" or why it could not.
  std::string Start();
  Driver& GetDriver() { return driver_; }
  // Renders the current frame and writes it to `path` as PNG; "" or what went wrong.
  std::string Screenshot(const std::string& path);

 private:
  app::ServiceSet MakeServices(const app::ServiceContext& context);

  platform_linux::AppOptions options_;
  std::unique_ptr<OffscreenGl> gl_;  // declared before app_: outlives the renderer's GL objects
  Recordings recordings_;            // owned by app_'s services
  app::App app_;
  Driver driver_;
};

}  // namespace headless
