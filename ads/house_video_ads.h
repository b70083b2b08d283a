// The house video ad network: our own offline videos behind the engine's VideoAds interface. A
// video is a full-screen card of VIDEO_SECONDS with a countdown and a skip button; it answers
// finished, skipped or failed through the caller's Reply. Timed: the network becomes ready
// LOAD_DELAY after its start and again after each video, and a video ends by itself; Scripted:
// readiness and the end of a video come from the drive protocol (SetReady, EndShown), and the
// skip button still works.
#pragma once

#include <optional>
#include <string>

#include "ads/house_cards.h"
#include "ads/house_pacing.h"
#include "engine/services.h"

namespace engine {
class Engine;
}

namespace ads {

class HouseVideoAds : public engine::VideoAds {
 public:
  HouseVideoAds(engine::Engine& engine, HousePacing pacing);

  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady() override { return ready_; }
  // A show that is not ready fails at once, as a network's does.
  void Show(engine::Reply<engine::ShowResult> done) override;
  void Poll() override;
  bool Busy() const override;

  void SetReady(bool ready);
  // Ends the shown video with `result`; false when none shows.
  bool EndShown(engine::ShowResult result);
  bool Showing() const { return card_.Shown(); }

 private:
  void PlayCard(engine::Scene& scene);
  void ReloadLater();

  engine::Engine& engine_;
  HousePacing pacing_;
  bool started_ = false;
  bool ready_ = false;
  std::optional<double> readyAt_;
  CardLink card_;
  engine::Reply<engine::ShowResult> done_;
};

}  // namespace ads
