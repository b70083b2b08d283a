// The key table (scenes/key_table.h) as JSON, for the drive protocol's `keys` and the web page:
// [{"label", "keys": [{"drive", "browser"}], "typed", "does": {place: effect}}], in the
// table's order; a place where the key does nothing is left out of "does".
#pragma once

#include <nlohmann/json.hpp>

namespace app {

nlohmann::json KeyTableJson();

}  // namespace app
