// The desktop's wish for less motion, read from GTK's settings.ini as GTK programs read it.
#include "platform/linux/system_motion.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "temp_folder.h"

namespace {

// Keeps three answers apart: on, off, and nullopt where the text settles nothing, so `maybe` or a
// commented-out line must not read as off.
TEST(SystemMotion, ReadsTheAnimationsSwitchOfTheSettingsGroup) {
  const struct {
    const char* ini;
    std::optional<bool> animations;
  } CASES[] = {
      {"[Settings]\ngtk-enable-animations=0\n", false},
      {"[Settings]\n  gtk-enable-animations = FALSE \r\n", false},
      {"[Settings]\ngtk-enable-animations=true\n", true},
      {"[Settings]\ngtk-enable-animations=1\ngtk-enable-animations=0\n", false},  // the last
      {"[Settings]\ngtk-theme-name=Adwaita\n", std::nullopt},
      {"[Other]\ngtk-enable-animations=0\n", std::nullopt},
      {"gtk-enable-animations=0\n", std::nullopt},  // outside any group
      {"[Settings]\n# gtk-enable-animations=0\n", std::nullopt},
      {"[Settings]\ngtk-enable-animations=maybe\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : CASES)
    EXPECT_EQ(platform_linux::AnimationsSetting(c.ini), c.animations) << c.ini;
}

// Sets an environment variable for one test, then puts back what was there.
class Env {
 public:
  // Copies the old value before setenv, which may invalidate the pointer from getenv. `name` is
  // kept as a pointer only, so it must outlive this object, as a literal does.
  Env(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // An empty `old_` means the variable was unset, which is not the same as set to an empty string.
  ~Env() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The files pile up: each one after the first says the opposite of the one that won before it, so
// the answer flips only if the new file takes precedence.
TEST(SystemMotion, TheUsersFileGoesOverTheSystemsAndGtk4OverGtk3) {
  TempFolder folder;
  Env user("XDG_CONFIG_HOME", (folder / "user").string());
  // The first folder of this colon-separated list is never created, so the search has to go on to
  // the second.
  Env system("XDG_CONFIG_DIRS", (folder / "none").string() + ":" + (folder / "system").string());
  EXPECT_FALSE(platform_linux::DesktopAsksForLessMotion()) << "no file says anything";
  folder.Write("system/gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=false\n");
  EXPECT_TRUE(platform_linux::DesktopAsksForLessMotion()) << "the system's file";
  folder.Write("user/gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=true\n");
  EXPECT_FALSE(platform_linux::DesktopAsksForLessMotion()) << "the user's over the system's";
  folder.Write("user/gtk-4.0/settings.ini", "[Settings]\ngtk-enable-animations=0\n");
  EXPECT_TRUE(platform_linux::DesktopAsksForLessMotion()) << "gtk-4.0 over gtk-3.0";
}

}  // namespace
