// Where the cache folder goes: inside --data-dir when one is given, so a run writes nothing
// elsewhere; else the XDG cache folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "platform/linux/options.h"

namespace {

class CacheHome {
 public:
  explicit CacheHome(const char* value) {
    if (const char* old = getenv("XDG_CACHE_HOME")) old_ = old;
    value ? setenv("XDG_CACHE_HOME", value, 1) : unsetenv("XDG_CACHE_HOME");
  }
  ~CacheHome() { old_ ? setenv("XDG_CACHE_HOME", old_->c_str(), 1) : unsetenv("XDG_CACHE_HOME"); }

 private:
  std::optional<std::string> old_;
};

TEST(CacheFolder, IsInsideTheDataFolderWhenOneIsGivenElseTheXdgCacheFolder) {
  CacheHome home("/xdg/cache");
  platform_linux::AppOptions given;
  given.dataDir = "/tmp/run";
  platform_linux::ResolveDefaults(given);
  EXPECT_EQ(given.cacheDir, "/tmp/run/cache");

  platform_linux::AppOptions plain;
  platform_linux::ResolveDefaults(plain);
  EXPECT_EQ(plain.cacheDir, "/xdg/cache/pebblewick");

  CacheHome relative("relative/cache");  // the XDG rules ignore a relative path
  platform_linux::AppOptions fallback;
  platform_linux::ResolveDefaults(fallback);
  EXPECT_NE(fallback.cacheDir.find("/.cache/pebblewick"), std::string::npos) << fallback.cacheDir;
}

}  // namespace
