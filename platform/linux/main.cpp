// pebblewick: the desktop program, its headless mode (--headless) and their shared start-up.
//  - options (exit 2 with a message on a bad one), --help
//  - folders: assets must hold the catalog, the data folder is created
//  - desktop window, or headless; with no display, the demo screenshots instead
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/desktop/desktop_run.h"
#include "platform/headless/headless_run.h"
#include "platform/linux/data_dir.h"
#include "platform/linux/options.h"
#include "platform/linux/settings_file.h"

int main(int argc, char** argv) {
  platform_linux::ParsedOptions parsed =
      platform_linux::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "pebblewick: " << parsed.error << "\n";
    return 2;
  }
  platform_linux::AppOptions& options = parsed.options;
  if (options.help) {
    std::cout << platform_linux::HelpText();
    return 0;
  }
  platform_linux::ResolveDefaults(options);
  if (std::string missing = app::CheckAssetFolder(options.assetsDir); !missing.empty()) {
    std::cerr << "pebblewick: " << missing << "\n";
    return 1;
  }
  if (std::string error; !platform_linux::EnsureDirectory(options.dataDir, &error)) {
    std::cerr << "pebblewick: " << error << " (choose another folder with --data-dir DIR)\n";
    return 1;
  }
  app::SettingsReading settings = platform_linux::LoadSettings(options);
  if (!settings.error.empty()) {
    std::cerr << "pebblewick: " << settings.error << "\n";
    return 2;
  }
  for (const std::string& warning : settings.warnings)
    std::cerr << "pebblewick: " << warning << "\n";
  if (options.headless) return headless::RunHeadless(options, settings.settings);
  desktop::DesktopOutcome outcome = desktop::RunDesktop(options, settings.settings);
  if (!outcome.noWindow) {
    if (!outcome.why.empty()) std::cerr << "pebblewick: " << outcome.why << "\n";
    return outcome.exitCode;
  }
  std::cerr << "pebblewick: " << outcome.why << "; writing demo screenshots instead of a window\n";
  return headless::RunDemo(options, settings.settings);
}
