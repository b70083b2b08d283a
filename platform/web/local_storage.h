// The browser's localStorage as the preference store's key-value storage (core/stored_prefs.h).
#pragma once

#include "platform/web/core/stored_prefs.h"

namespace web {

class LocalStorage : public KeyValueStorage {
 public:
  bool Available() override;
  std::vector<std::pair<std::string, std::string>> Items() override;
  bool Set(const std::string& key, const std::string& value) override;
};

}  // namespace web
