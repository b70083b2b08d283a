// The program without a window.
//  - App on a virtual clock (time moves only when the driver runs frames)
//  - services: SqlitePrefs at <data dir>/prefs.sqlite3, RecordingAudio, SystemRandom
//  - canvas of the --size; an offscreen GL framebuffer of that size, made at the first
//    screenshot, so sessions that never take one need no GL at all
//  - the Driver wired to all of it
#pragma once

#include <memory>
#include <string>

#include "platform/desktop/app.h"
#include "platform/desktop/options.h"
#include "platform/headless/driver.h"
#include "platform/headless/offscreen_gl.h"
#include "platform/test/test_services.h"

namespace headless {

class HeadlessSession {
 public:
  // `options` has its folders resolved; the data folder exists.
  explicit HeadlessSession(const desktop::AppOptions& options);

  // Loads the first scene; "" or why it could not.
  std::string Start();
  Driver& GetDriver() { return driver_; }
  // Renders the current frame and writes it to `path` as PNG; "" or what went wrong.
  std::string Screenshot(const std::string& path);

 private:
  desktop::AppServices MakeServices(engine::Log& log);

  desktop::AppOptions options_;
  std::unique_ptr<OffscreenGl> gl_;  // declared before app_: outlives the renderer's GL objects
  testing_services::RecordingAudio* audio_ = nullptr;  // owned by app_
  desktop::App app_;
  Driver driver_;
};

}  // namespace headless
