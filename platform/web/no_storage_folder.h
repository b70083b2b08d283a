// The page's answer to the app's storage lookups: a web page reaches no folder of the phone, so
// "Use in Minecraft" and a pack's install find no game folder, and the log says why in the
// page's terms.
#pragma once

#include "engine/services.h"

namespace web {

class NoStorageFolder : public engine::PlatformClasses {
 public:
  engine::PlatformAnswer CallStatic(const std::string&, const std::string&) override {
    return {nullptr, "",
            "a web page cannot reach the phone's folders, so no Minecraft folder is looked for; "
            "Save to Gallery downloads the skin, and Pack downloads it as a pack"};
  }
};

}  // namespace web
