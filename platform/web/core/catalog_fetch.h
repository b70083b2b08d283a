// The catalog over the network, skin by skin, so that a first visit downloads only what it
// shows: the skins the app asks for come first, then those it prefers (the page on show and its
// neighbours, the favorites), and once FetchRest is called (after the first frame) every other
// skin in id order, in the background. At most MAX_IN_FLIGHT transfers run at once; the front
// end starts each through `start` and ends it with Ended, after writing the file and telling the
// resource store.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources.h"

namespace web {

class CatalogFetch : public engine::ResourceFetcher {
 public:
  static constexpr int MAX_IN_FLIGHT = 6;

  CatalogFetch(int skinCount, std::function<void(int id)> start)
      : states_(static_cast<size_t>(skinCount), State::Absent), start_(std::move(start)) {}

  bool Fetch(std::string_view name) override;
  void Prefer(std::span<const std::string> names) override;
  // From now on every skin not yet here is fetched, after the wanted ones; also takes the
  // background up again after a failure held it.
  void FetchRest();
  // The transfer of `id` ended; `arrived`: its file is written. One that failed is fetched
  // again only when asked for again, and the background waits for the next arrival.
  void Ended(int id, bool arrived);
  // Skins whose files are here.
  int Arrived() const { return arrived_; }

  // The catalog id of a skin resource name ("Skins/17"), if it is one.
  std::optional<int> IdOf(std::string_view name) const;

 private:
  enum class State : uint8_t { Absent, Queued, InFlight, Here, Failed };
  void Queue(int id);
  void StartMore();

  std::vector<State> states_;
  std::vector<int> queue_;  // wanted ids, the most wanted last
  bool rest_ = false;
  bool restPaused_ = false;
  size_t nextOfRest_ = 0;
  int inFlight_ = 0;
  int arrived_ = 0;
  std::function<void(int id)> start_;
};

}  // namespace web
