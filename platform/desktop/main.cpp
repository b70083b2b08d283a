// pebblewick: the desktop program, its headless mode (--headless) and their shared start-up.
//  - options (exit 2 with a message on a bad one), --help
//  - folders: assets must hold the catalog, the data folder is created
//  - desktop window, or headless; with no display, the demo screenshots instead
#include <iostream>
#include <string>
#include <vector>

#include "platform/desktop/app.h"
#include "platform/desktop/data_dir.h"
#include "platform/desktop/desktop_run.h"
#include "platform/desktop/options.h"
#include "platform/headless/headless_run.h"

int main(int argc, char** argv) {
  desktop::ParsedOptions parsed =
      desktop::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "pebblewick: " << parsed.error << "\n";
    return 2;
  }
  desktop::AppOptions& options = parsed.options;
  if (options.help) {
    std::cout << desktop::HelpText();
    return 0;
  }
  desktop::ResolveDefaults(options);
  if (std::string missing = desktop::CheckAssetFolder(options.assetsDir); !missing.empty()) {
    std::cerr << "pebblewick: " << missing << "\n";
    return 1;
  }
  if (std::string error; !desktop::EnsureDirectory(options.dataDir, &error)) {
    std::cerr << "pebblewick: " << error << " (choose another folder with --data-dir DIR)\n";
    return 1;
  }
  if (options.headless) return headless::RunHeadless(options);
  desktop::DesktopOutcome outcome = desktop::RunDesktop(options);
  if (!outcome.noWindow) return outcome.exitCode;
  std::cerr << "pebblewick: " << outcome.why << "; writing demo screenshots instead of a window\n";
  return headless::RunDemo(options);
}
