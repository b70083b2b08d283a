// The keys of the key table by the browser's KeyboardEvent.key names, for the web page, which
// reaches the table through the app.
#pragma once

#include <optional>
#include <string_view>

#include "engine/input.h"

namespace app {

std::optional<engine::Key> KeyOfBrowserName(std::string_view name);

}  // namespace app
