// Fuzz target: bytes written as the preference file and opened by the SQLite store: reading
// every value, reading each as the other type, and saving a change into it.
#include <cstddef>
#include <cstdint>

#include "engine/log.h"
#include "platform/linux/sqlite_prefs.h"
#include "tests/unit/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TempFolder folder;
  const std::string path =
      folder.Write("prefs.sqlite3", std::string_view(reinterpret_cast<const char*>(data), size));
  {
    engine::Log log;
    platform_linux::SqlitePrefs prefs(path, log);
    for (const auto& [key, value] : prefs.All()) {
      prefs.GetInt(key, 0);
      prefs.GetString(key, "");
    }
    prefs.SetInt("sound", 1);
    prefs.SetString("favorites", "3,17");
    prefs.Save();
  }
  folder.Empty();
  return 0;
}
