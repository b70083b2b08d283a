/*
 * Keeps one video slot that goes from loading to ready to playing and back. Show uses up the ready
 * video and stores the caller's reply; EndShown or, if the card is lost, Poll then answers it and
 * schedules the next load. Poll has to run regularly, since a timed load becomes ready there.
 */
#include "ads/house_video_ads.h"

#include "engine/engine.h"
#include "skin_model/skin_catalog.h"

namespace ads {

HouseVideoAds::HouseVideoAds(engine::Engine& engine, HousePacing pacing)
    : engine_(engine), pacing_(pacing) {}

void HouseVideoAds::Initialize(const std::string&, bool) {
  if (started_) return;
  started_ = true;
  ReloadLater();
}

void HouseVideoAds::ReloadLater() {
  if (pacing_ == HousePacing::Timed) readyAt_ = engine_.GetClock().frameClock + LOAD_DELAY;
}

void HouseVideoAds::Show(engine::Reply<engine::ShowResult> done) {
  engine::Scene* scene = engine_.CurrentScene();
  if (!ready_ || Showing() || !scene) {
    done(engine::ShowResult::Failed);
    return;
  }
  ready_ = false;
  done_ = std::move(done);
  PlayCard(*scene);
}

void HouseVideoAds::PlayCard(engine::Scene& scene) {
  if (!card_.Card()) {
    HouseVideoCard& card = BuildVideoCard(scene);
    card.onEnd = [this](engine::ShowResult result) { EndShown(result); };
    card_.Attach(card);
  }
  const int skinId = engine_.GetServices().random->Range(0, skin_catalog::SKIN_COUNT);
  card_.ShowInFront();
  static_cast<HouseVideoCard*>(card_.Card())
      ->Play(engine_.GetResources(), skinId, pacing_ == HousePacing::Timed);
}

bool HouseVideoAds::EndShown(engine::ShowResult result) {
  if (!Showing()) return false;
  card_.Show(false);
  // Emptying done_ as the card hides keeps Poll from taking this for a lost video and answering a
  // second time.
  std::exchange(done_, {})(result);
  ReloadLater();
  return true;
}

// Drops any scheduled load as well, so a state set from outside is not overturned by an older
// timer.
void HouseVideoAds::SetReady(bool ready) {
  ready_ = ready;
  readyAt_.reset();
}

void HouseVideoAds::Poll() {
  // A card that went with its scene ended its video unseen; the answer is that scene's, so it
  // is dropped, and the network loads its next video as after any other.
  if (done_ && !Showing()) {
    std::exchange(done_, {})(engine::ShowResult::Failed);
    ReloadLater();
  }
  if (readyAt_ && *readyAt_ <= engine_.GetClock().frameClock) SetReady(true);
}

bool HouseVideoAds::Busy() const { return readyAt_.has_value(); }

}  // namespace ads
