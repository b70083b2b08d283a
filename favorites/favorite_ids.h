// The stored text of the favorites list: skin ids in decimal joined by ",", in the order they
// were added ("5,120,0"); the empty list is "". Reading keeps every piece that is a plain decimal
// id, duplicates and all, and skips empty pieces and anything else (signs, letters, blanks,
// numbers too large for an id), so a text edited outside the app still gives its good ids.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace favorites {

std::vector<int> ParseFavoriteIds(std::string_view text);
std::string JoinFavoriteIds(std::span<const int> ids);

// The list `theirs` (as stored now, by another run) with what this run did to it: the ids this
// run added (in `ours`, not in `base`, the list this run started from) appended unless `theirs`
// has them already, and the ids it removed (in `base`, not in `ours`) taken out, an occurrence
// for each. A repeated id counts once per occurrence. With nothing added or removed, `theirs`
// comes back as it stands.
std::string MergeFavoriteIds(std::string_view base, std::string_view ours, std::string_view theirs);

}  // namespace favorites
