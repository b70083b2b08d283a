/*
 * Picks one settings path, reads that file whole and passes its text to app::ReadSettings. A file
 * that cannot be read comes back as a reading with its error set. Having no default file is not an
 * error and gives a default-constructed reading.
 */
#include "platform/linux/settings_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/linux/curl_url_parser.h"

namespace platform_linux {

namespace {

// Settings are a few hundred bytes; anything far larger is not a settings file.
constexpr std::streamsize MAX_SETTINGS_BYTES = 1 << 20;

std::string DefaultSettingsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is skipped and HOME is tried instead.
  if (config && *config == '/') return std::string(config) + "/pebblewick/settings.json";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/pebblewick/settings.json";
  return "";
}

// "" with `text` filled, or why the file cannot be read.
std::string ReadSmallFile(const std::string& path, std::string& text) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::strerror(errno);
  // Checked before opening, because opening a pipe that has no writer would block.
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  if (info.st_size > MAX_SETTINGS_BYTES) return "larger than 1 MB";
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::strerror(errno);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  text = bytes.str();
  return "";
}

}  // namespace

app::SettingsReading LoadSettings(const AppOptions& options) {
  const bool given = !options.configPath.empty();
  const std::string path = given ? options.configPath : DefaultSettingsPath();
  struct stat info;
  // Only a missing default file is excused: a missing --config file, or a default one that stat
  // refuses for another reason such as permissions, goes on to ReadSmallFile and becomes an error.
  if (path.empty() || (!given && stat(path.c_str(), &info) != 0 && errno == ENOENT)) return {};
  std::string text;
  if (std::string why = ReadSmallFile(path, text); !why.empty()) {
    app::SettingsReading failed;
    failed.error = "cannot read the settings file " + path + ": " + why;
    return failed;
  }
  return app::ReadSettings(text, path, CurlUrlParser{});
}

}  // namespace platform_linux
