// GTK's settings.ini read for its animations switch, on any bytes: it never crashes; a line of
// the [Settings] group added at the end decides, and one of another group changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/linux/system_motion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string ini(reinterpret_cast<const char*>(data), size);
  const std::optional<bool> found = platform_linux::AnimationsSetting(ini);
  if (platform_linux::AnimationsSetting(ini + "\n[Settings]\ngtk-enable-animations=0\n") != false)
    std::abort();
  if (platform_linux::AnimationsSetting(ini + "\n[Other]\ngtk-enable-animations=1\n") != found)
    std::abort();
  return 0;
}
