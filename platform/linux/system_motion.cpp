/*
 * Decides whether the desktop wants less motion by looking for gtk-enable-animations in GTK
 * settings.ini files. SettingsFiles() lists the candidates in order of precedence, FromFile()
 * reads one and AnimationsSetting() parses its text. An empty optional means that file gave no
 * answer, so the search moves on to the next.
 */
#include "platform/linux/system_motion.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace platform_linux {

namespace {

std::string Trimmed(const std::string& s) {
  const size_t from = s.find_first_not_of(" \t\r");
  if (from == std::string::npos) return "";
  return s.substr(from, s.find_last_not_of(" \t\r") - from + 1);
}

std::string Lower(std::string s) {
  // The lambda takes unsigned char because passing tolower a negative char is undefined behaviour.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::optional<bool> FromFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return AnimationsSetting(text.str());
}

// The settings.ini files, the one that decides first.
std::vector<std::string> SettingsFiles() {
  std::vector<std::string> folders;
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (configHome && configHome[0] == '/')
    folders.push_back(configHome);
  else if (home && home[0] == '/')
    folders.push_back(std::string(home) + "/.config");
  const char* dirs = std::getenv("XDG_CONFIG_DIRS");
  std::istringstream list(dirs && dirs[0] ? dirs : "/etc/xdg");
  for (std::string dir; std::getline(list, dir, ':');)
    if (!dir.empty() && dir[0] == '/') folders.push_back(dir);
  std::vector<std::string> files;
  // With XDG_CONFIG_HOME=/x and XDG_CONFIG_DIRS unset, the folders come out as /x/gtk-4.0,
  // /x/gtk-3.0, /etc/xdg/gtk-4.0, /etc/xdg/gtk-3.0.
  for (const std::string& folder : folders)
    for (const char* gtk : {"/gtk-4.0/settings.ini", "/gtk-3.0/settings.ini"})
      files.push_back(folder + gtk);
  return files;
}

}  // namespace

std::optional<bool> AnimationsSetting(const std::string& ini) {
  std::istringstream lines(ini);
  bool inSettings = false;
  std::optional<bool> found;
  for (std::string line; std::getline(lines, line);) {
    line = Trimmed(line);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line[0] == '[') {
      inSettings = line == "[Settings]";
      continue;
    }
    const size_t equals = line.find('=');
    if (!inSettings || equals == std::string::npos ||
        Trimmed(line.substr(0, equals)) != "gtk-enable-animations")
      continue;
    const std::string value = Lower(Trimmed(line.substr(equals + 1)));
    // An unrecognised value leaves the result as it was, and a later valid line overrides an
    // earlier one: "0" followed by "True" gives true.
    if (value == "0" || value == "false") found = false;
    if (value == "1" || value == "true") found = true;
  }
  return found;
}

bool DesktopAsksForLessMotion() {
  // The first file that gives a value settles it, even when it says animations are on, and later
  // files are then not read. With no value anywhere the answer is false.
  for (const std::string& file : SettingsFiles())
    if (std::optional<bool> animations = FromFile(file)) return !*animations;
  return false;
}

}  // namespace platform_linux
