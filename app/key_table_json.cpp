/*
 * Builds one JSON object for each row of the key table, with the row's key names and effects
 * nested in it.
 */
#include "app/key_table_json.h"

#include "scenes/key_table.h"

namespace app {

nlohmann::json KeyTableJson() {
  nlohmann::json rows = nlohmann::json::array();
  for (const scenes::KeyRow& row : scenes::KeyTable()) {
    nlohmann::json keys = nlohmann::json::array();
    for (const scenes::KeyName& k : row.keys)
      keys.push_back({{"drive", k.drive}, {"browser", k.browser}});
    nlohmann::json does = nlohmann::json::object();
    // A place's number indexes both its effect and its name; a row without effects still gets an
    // empty object, not null.
    for (int place = 0; place < scenes::KEY_PLACES; ++place)
      if (!row.does[place].empty())
        does[std::string(scenes::KEY_PLACE_NAMES[place])] = row.does[place];
    rows.push_back({{"label", row.label}, {"keys", keys}, {"typed", row.typed}, {"does", does}});
  }
  return rows;
}

}  // namespace app
