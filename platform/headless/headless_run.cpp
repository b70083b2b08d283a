// Headless entry points (see headless_run.h).
#include "platform/headless/headless_run.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/headless/headless_session.h"
#include "platform/linux/data_dir.h"

namespace headless {

namespace {

// RunScreenshot runs this many frames after the script, or straight after the start when there is
// none, and only then takes the picture. The frames go through the driver, since the clock moves
// only when it runs them.
constexpr int SETTLE_FRAMES = 3;

// An empty string from Start means success. A failure goes to stderr, which keeps stdout for the
// drive answers and the picture paths.
bool Started(HeadlessSession& session) {
  std::string error = session.Start();
  if (error.empty()) return true;
  std::cerr << "pebblewick: " << error << "\n";
  return false;
}

// Runs `commands` through the driver; false (with a message) at the first failing one.
bool RunCommands(Driver& driver, std::istream& commands, const std::string& source) {
  std::string line;
  // Quit is tested before the read, so the lines after a quit stay unread and the run still counts
  // as a success. The count also advances on skipped blank and # lines, so the number in a message
  // is the line's real place in its source.
  for (int number = 1; !driver.QuitRequested() && std::getline(commands, line); ++number) {
    CommandLine cmd = SplitCommand(line);
    if (cmd.word.empty() || cmd.word[0] == '#') continue;
    nlohmann::json answer = driver.Handle(line);
    // An answer without an "ok" member counts as failed.
    if (answer.value("ok", false)) continue;
    std::cerr << "pebblewick: " << source << ":" << number << ": " << cmd.line << ": "
              << answer.value("error", std::string("failed")) << "\n";
    return false;
  }
  return true;
}

// The status is 0 whatever the single commands answered; a failed start has already returned 1 in
// RunHeadless.
int RunDrive(HeadlessSession& session) {
  session.GetDriver().Run(std::cin, std::cout);
  return 0;
}

int RunScreenshot(HeadlessSession& session, const platform_linux::AppOptions& options) {
  if (!options.scriptPath.empty()) {
    std::ifstream script(options.scriptPath);
    if (!script) {
      std::cerr << "pebblewick: cannot read the script " << options.scriptPath << ": "
                << std::strerror(errno) << "\n";
      return 1;
    }
    // A script that quits early also returns true here, so the picture is still taken.
    if (!RunCommands(session.GetDriver(), script, options.scriptPath)) return 1;
  }
  session.GetDriver().Handle("frames " + std::to_string(SETTLE_FRAMES));
  if (std::string error = session.Screenshot(options.screenshotPath); !error.empty()) {
    std::cerr << "pebblewick: " << error << "\n";
    return 1;
  }
  std::cout << options.screenshotPath << "\n";
  return 0;
}

}  // namespace

int RunHeadless(const platform_linux::AppOptions& options, const engine::Settings& settings) {
  // The demo builds its own session, so this choice comes before one is made here. When both a
  // drive and a screenshot path are set, the drive wins.
  if (!options.drive && options.screenshotPath.empty()) return RunDemo(options, settings);
  HeadlessSession session(options, settings);
  if (!Started(session)) return 1;
  return options.drive ? RunDrive(session) : RunScreenshot(session, options);
}

int RunDemo(const platform_linux::AppOptions& options, const engine::Settings& settings) {
  const std::string folder = options.dataDir + "/demo";
  std::string error;
  // Made before the session, so a folder that cannot be created ends the run before the app is
  // built.
  if (!platform_linux::EnsureDirectory(folder, &error)) {
    std::cerr << "pebblewick: " << error << "\n";
    return 1;
  }
  HeadlessSession session(options, settings);
  if (!Started(session)) return 1;
  const std::string welcomeShot = folder + "/welcome.png", mainShot = folder + "/main.png",
                    viewerShot = folder + "/viewer.png";
  // Through the welcome screen as a user goes: the count, a tap, the fade into Main.
  std::istringstream demo("wait 1.5\nscreenshot " + welcomeShot +
                          "\nwait 2.5\ntap 360 640\nwait 0.5\nframes 30\nscreenshot " + mainShot +
                          "\npress characters[0]\nframes 60\nscreenshot " + viewerShot + "\n");
  // The paths are printed only if each step answered ok. A message counts lines of the demo text:
  // "demo:4" is the tap, after wait, screenshot and wait.
  if (!RunCommands(session.GetDriver(), demo, "demo")) return 1;
  std::cout << "pebblewick: demo screenshots (the welcome screen, the Main scene, the viewer):\n"
            << welcomeShot << "\n"
            << mainShot << "\n"
            << viewerShot << "\n";
  return 0;
}

}  // namespace headless
