#include "platform/web/core/catalog_fetch.h"

#include <algorithm>
#include <charconv>

#include "skin_model/skin_catalog.h"

namespace web {

std::optional<int> CatalogFetch::IdOf(std::string_view name) const {
  const std::string prefix = std::string(skin_catalog::FOLDER) + "/";
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  int id = -1;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // Plain decimal only: "Skins/017" or "Skins/+1" name no file of the catalog.
  if (error != std::errc() || end != digits.data() + digits.size() || id < 0 ||
      static_cast<size_t>(id) >= states_.size() || (digits.size() > 1 && digits[0] == '0'))
    return std::nullopt;
  return id;
}

bool CatalogFetch::Fetch(std::string_view name) {
  const std::optional<int> id = IdOf(name);
  if (!id) return false;
  Queue(*id);
  StartMore();
  return states_[*id] != State::Here;
}

void CatalogFetch::Prefer(std::span<const std::string> names) {
  for (auto name = names.rbegin(); name != names.rend(); ++name)
    if (std::optional<int> id = IdOf(*name)) Queue(*id);
  StartMore();
}

void CatalogFetch::FetchRest() {
  rest_ = true;
  restPaused_ = false;
  StartMore();
}

void CatalogFetch::Ended(int id, bool arrived) {
  if (id < 0 || static_cast<size_t>(id) >= states_.size() || states_[id] != State::InFlight) return;
  --inFlight_;
  states_[id] = arrived ? State::Here : State::Failed;
  if (arrived) ++arrived_;
  // A failure stops the background (the network is likely gone: no burst of failures); the
  // next skin that arrives takes it up again.
  restPaused_ = !arrived;
  StartMore();
}

// To the front of the queue (its end): asked for last, fetched next.
void CatalogFetch::Queue(int id) {
  State& state = states_[id];
  if (state == State::InFlight || state == State::Here) return;
  if (state == State::Queued) std::erase(queue_, id);
  state = State::Queued;
  queue_.push_back(id);
}

void CatalogFetch::StartMore() {
  while (inFlight_ < MAX_IN_FLIGHT) {
    int id = -1;
    if (!queue_.empty()) {
      id = queue_.back();
      queue_.pop_back();
    } else if (rest_ && !restPaused_) {
      while (nextOfRest_ < states_.size() && states_[nextOfRest_] != State::Absent) ++nextOfRest_;
      if (nextOfRest_ == states_.size()) return;
      id = static_cast<int>(nextOfRest_++);
    } else {
      return;
    }
    states_[id] = State::InFlight;
    ++inFlight_;
    start_(id);
  }
}

}  // namespace web
