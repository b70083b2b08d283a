// The stored favorites reader on any text: it never crashes, every id it gives is a plain
// non-negative id, and writing the ids back reads back the same list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "favorites/favorite_ids.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<int> ids = favorites::ParseFavoriteIds(text);
  size_t pieces = 1;
  for (char c : text) pieces += c == ',';
  if (ids.size() > pieces) std::abort();
  for (int id : ids)
    if (id < 0) std::abort();
  if (favorites::ParseFavoriteIds(favorites::JoinFavoriteIds(ids)) != ids) std::abort();
  return 0;
}
