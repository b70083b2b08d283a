/*
 * Looks up user folders by trying sources in turn: an environment variable, a line of the
 * user-dirs.dirs file, then a default under the home folder. An empty string means "not found"
 * throughout, so each step tests for it before the next is tried. The storage root has its own
 * rule and is the one lookup that checks the disk for the folder.
 */
#include "platform/linux/user_folders.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/linux/data_dir.h"

namespace platform_linux {

namespace {

// An XDG variable's folder, which the rules say counts only when absolute.
std::string AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : "";
}

std::string ConfigHome(const std::string& home) {
  std::string xdg = AbsoluteEnv("XDG_CONFIG_HOME");
  // Without a home the empty string goes back, not a path such as /.config at the root.
  if (!xdg.empty() || home.empty()) return xdg;
  return home + "/.config";
}

std::string DataHome(const std::string& home) {
  std::string xdg = AbsoluteEnv("XDG_DATA_HOME");
  if (!xdg.empty() || home.empty()) return xdg;
  return home + "/.local/share";
}

}  // namespace

std::string UserDirFromFile(const std::string& text, const std::string& key,
                            const std::string& home) {
  std::istringstream lines(text);
  std::string result;
  for (std::string line; std::getline(lines, line);) {
    const std::string start = key + "=\"";
    // The size test tells the closing quote from the opening one: for a line that ends at the
    // opening quote, the length taken below would wrap round to a huge number.
    if (line.rfind(start, 0) != 0 || line.size() < start.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(start.size(), line.size() - start.size() - 1);
    // With home /home/u, $HOME/Pics becomes /home/u/Pics, while $HOMEX/Pics is left as it is and
    // fails the absolute-path test below.
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
      if (home.empty()) continue;
      value = home + value.substr(5);
    }
    if (!value.empty() && value[0] == '/') result = value;  // the last good line counts
  }
  return result;
}

// The XDG user folder `key`: its variable, its user-dirs.dirs line, else ~/`fallback`.
static std::string UserFolder(const char* key, const char* fallback) {
  if (std::string env = AbsoluteEnv(key); !env.empty()) return env;
  const std::string home = HomeDir();
  if (const std::string config = ConfigHome(home); !config.empty()) {
    std::ifstream file(config + "/user-dirs.dirs");
    std::stringstream text;
    text << file.rdbuf();
    // A file that cannot be opened reads as empty text, so it leads to the fallback too.
    if (std::string dir = UserDirFromFile(text.str(), key, home); !dir.empty()) return dir;
  }
  return home.empty() ? "" : home + "/" + fallback;
}

std::string DefaultPicturesDir() { return UserFolder("XDG_PICTURES_DIR", "Pictures"); }

std::string DefaultDownloadsDir() { return UserFolder("XDG_DOWNLOAD_DIR", "Downloads"); }

std::string DefaultStorageRoot() {
  const std::string home = HomeDir();
  const std::string data = DataHome(home);
  struct stat info;
  const std::string launcher = data.empty() ? "" : data + "/mcpelauncher";
  if (!launcher.empty() && stat(launcher.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
    return launcher;
  return home;
}

}  // namespace platform_linux
