// Command-line options of the pebblewick program.
//  - every option as a plain field with its default, so front ends and tests can write
//    AppOptions{.headless = true}
//  - parsing with one clear message per mistake (the caller exits 2 on it)
//  - the --help text, one line per option
//  - defaults that need the machine: the data folder and the assets beside the executable
#pragma once

#include <string>
#include <vector>

namespace platform_linux {

struct AppOptions {
  bool headless = false;
  bool drive = false;
  bool help = false;
  std::string screenshotPath;
  std::string scriptPath;
  std::string dataDir;       // empty until ResolveDefaults: DefaultDataDir()
  std::string cacheDir;      // empty until ResolveDefaults: DATA/cache with --data-dir, else
                             // DefaultCacheDir()
  std::string picturesDir;   // empty until ResolveDefaults: DATA/Pictures with --data-dir, else
                             // DefaultPicturesDir()
  std::string downloadsDir;  // empty until ResolveDefaults: DATA/Downloads with --data-dir, else
                             // DefaultDownloadsDir()
  std::string storageRoot;   // empty until ResolveDefaults: DATA/storage with --data-dir, else
                             // DefaultStorageRoot(); the storage_root setting wins over it
  std::string assetsDir;     // empty until ResolveDefaults: "assets" beside the executable
  std::string configPath;    // empty: the XDG settings file, when it exists
  std::string openPath;      // --open: a skin file for the viewer once the main screen is up
  int width = 450;           // window / framebuffer size in pixels
  int height = 800;
  bool sizeGiven = false;  // --size: the desktop window neither fits the screen nor remembers
  bool verbose = false;    // --verbose: the engine log is echoed to stderr

  bool operator==(const AppOptions&) const = default;  // every field, new ones too
};

struct ParsedOptions {
  AppOptions options;
  std::string error;  // empty when the arguments were good
};

inline constexpr int MAX_SIDE = 8192;

// `args` are the arguments after the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string HelpText();
// Fills the folders the user did not give.
void ResolveDefaults(AppOptions& options);
// The assets beside the program, else those of an installed copy (PREFIX/share/pebblewick).
std::string DefaultAssetsDir(const std::string& executableDir);
// The folder holding the running executable, found through /proc/self/exe; "." if unknown.
std::string ExecutableDir();

}  // namespace platform_linux
