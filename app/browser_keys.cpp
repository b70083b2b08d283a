/*
 * Passes the name straight to the scenes' key table for the answer.
 */
#include "app/browser_keys.h"

#include "scenes/key_table.h"

namespace app {

std::optional<engine::Key> KeyOfBrowserName(std::string_view name) {
  return scenes::KeyOfBrowserName(name);
}

}  // namespace app
