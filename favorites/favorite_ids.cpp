/*
 * Turns the stored list into numbers and back, and merges two runs' edits of it. The merge
 * compares base with ours by occurrence and applies the differences to theirs.
 */
#include "favorites/favorite_ids.h"

#include <algorithm>
#include <charconv>

namespace favorites {

static bool ParseId(std::string_view piece, int& id) {
  // from_chars would take a leading '-': an id starts with a digit.
  if (piece.empty() || piece.front() < '0' || piece.front() > '9') return false;
  const char* end = piece.data() + piece.size();
  // The whole piece must be used up: "12a" stops at the a and is refused, as is a number past the
  // range of int.
  auto [stop, error] = std::from_chars(piece.data(), end, id);
  return error == std::errc() && stop == end;
}

std::vector<int> ParseFavoriteIds(std::string_view text) {
  std::vector<int> ids;
  for (;;) {
    size_t comma = text.find(',');
    int id;
    if (ParseId(text.substr(0, comma), id)) ids.push_back(id);
    if (comma == std::string_view::npos) return ids;
    text.remove_prefix(comma + 1);
  }
}

std::string JoinFavoriteIds(std::span<const int> ids) {
  std::string text;
  for (int id : ids) {
    if (!text.empty()) text += ',';
    text += std::to_string(id);
  }
  return text;
}

namespace {

// `from` less one occurrence of each id of `taken`.
std::vector<int> Without(std::vector<int> from, const std::vector<int>& taken) {
  for (int id : taken)
    if (auto found = std::find(from.begin(), from.end(), id); found != from.end())
      from.erase(found);
  return from;
}

}  // namespace

std::string MergeFavoriteIds(std::string_view base, std::string_view ours,
                             std::string_view theirs) {
  const std::vector<int> started = ParseFavoriteIds(base), now = ParseFavoriteIds(ours);
  const std::vector<int> added = Without(now, started), removed = Without(started, now);
  // Returns the text itself, not parsed and joined again, so even pieces the parser would skip are
  // kept.
  if (added.empty() && removed.empty()) return std::string(theirs);
  std::vector<int> merged = Without(ParseFavoriteIds(theirs), removed);
  // Base "1,2", ours "2,3" and theirs "1,2,4" give "2,4,3". The search includes ids just appended,
  // so one added twice goes in once.
  for (int id : added)
    if (std::find(merged.begin(), merged.end(), id) == merged.end()) merged.push_back(id);
  return JoinFavoriteIds(merged);
}

}  // namespace favorites
