#include "ads/house_mobile_ads.h"

#include <algorithm>
#include <optional>

#include "ads/house_cards.h"
#include "engine/engine.h"
#include "skin_model/skin_catalog.h"

namespace ads {

// What the network keeps of each live ad: its unit, the load on its way, the card it shows.
class HouseAd {
 public:
  HouseAd(HouseMobileAds& network, std::string unitId)
      : network_(network), unitId_(std::move(unitId)) {
    network_.live_.push_back(this);
  }
  HouseAd(const HouseAd&) = delete;
  HouseAd& operator=(const HouseAd&) = delete;
  virtual ~HouseAd() { std::erase(network_.live_, this); }

  const std::string& UnitId() const { return unitId_; }
  bool Loading() const { return dueAt_.has_value(); }
  bool Due(double now) const { return dueAt_ && *dueAt_ <= now; }
  void FinishLoad(bool loaded) {
    dueAt_.reset();
    Loaded(loaded);
  }
  // Closes a shown card as its × button would; false when nothing shows.
  virtual bool Close() { return false; }

 protected:
  void RequestLoad() { dueAt_ = Engine().GetClock().frameClock + LOAD_DELAY; }
  virtual void Loaded(bool loaded) = 0;
  engine::Engine& Engine() const { return network_.engine_; }
  // One random draw, spread over the catalog so that the faces differ.
  std::vector<int> RandomSkins(int count) const {
    const int first = Engine().GetServices().random->Range(0, skin_catalog::SKIN_COUNT);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back((first + i * 337) % skin_catalog::SKIN_COUNT);
    return ids;
  }

  CardLink card_;

 private:
  HouseMobileAds& network_;
  std::string unitId_;
  std::optional<double> dueAt_;
};

namespace {

class HouseInterstitial : public engine::InterstitialAd, public HouseAd {
 public:
  using HouseAd::HouseAd;

  void LoadAd(const engine::AdRequest&) override {
    loaded_ = false;
    RequestLoad();
  }
  bool IsLoaded() const override { return loaded_; }
  // As a network's interstitial, it shows once per load; a show that is not loaded does nothing.
  void Show() override {
    engine::Scene* scene = Engine().CurrentScene();
    if (!loaded_ || !scene) return;
    loaded_ = false;
    if (!card_.Card()) {
      HouseAdCard& card = BuildInterstitialCard(*scene);
      card.onClose = [this] { Close(); };
      card_.Attach(card);
    }
    static_cast<HouseAdCard*>(card_.Card())
        ->Promote(Engine().GetResources(), RandomSkins(PROMOTED_SKINS));
    card_.ShowInFront();
  }
  bool Close() override {
    if (!card_.Shown()) return false;
    card_.Show(false);
    onAdClosed();
    return true;
  }

 private:
  void Loaded(bool loaded) override {
    loaded_ = loaded;
    if (loaded) onAdLoaded();
  }
  bool loaded_ = false;
};

// Shown by the network as soon as it has loaded, and then left on screen.
class HouseBanner : public engine::BannerView, public HouseAd {
 public:
  using HouseAd::HouseAd;

  void LoadAd(const engine::AdRequest&) override { RequestLoad(); }
  float StripHeight() const override { return card_.Shown() ? BANNER_STRIP_HEIGHT : 0; }

 private:
  void Loaded(bool loaded) override {
    engine::Scene* scene = Engine().CurrentScene();
    if (!loaded || !scene) return;
    if (!card_.Card())
      card_.Attach(BuildBannerStrip(*scene, Engine().GetResources(), RandomSkins(1)[0]));
    card_.Show(true);
  }
};

}  // namespace

HouseMobileAds::HouseMobileAds(engine::Engine& engine, HousePacing pacing)
    : engine_(engine), pacing_(pacing) {}

HouseMobileAds::~HouseMobileAds() = default;

std::unique_ptr<engine::BannerView> HouseMobileAds::CreateBanner(const std::string& unitId,
                                                                 engine::AdSize,
                                                                 engine::AdPosition) {
  return std::make_unique<HouseBanner>(*this, unitId);
}

std::unique_ptr<engine::InterstitialAd> HouseMobileAds::CreateInterstitial(
    const std::string& unitId) {
  return std::make_unique<HouseInterstitial>(*this, unitId);
}

void HouseMobileAds::Poll() {
  if (pacing_ != HousePacing::Timed) return;
  const double now = engine_.GetClock().frameClock;
  // Runs every frame: the list is copied (a finished load may add or drop ads) only when an ad
  // is due, so a frame with none allocates nothing.
  if (std::none_of(live_.begin(), live_.end(), [now](const HouseAd* ad) { return ad->Due(now); }))
    return;
  for (HouseAd* ad : std::vector<HouseAd*>(live_))
    if (ad->Due(now)) ad->FinishLoad(true);
}

bool HouseMobileAds::Busy() const {
  return pacing_ == HousePacing::Timed &&
         std::any_of(live_.begin(), live_.end(), [](const HouseAd* ad) { return ad->Loading(); });
}

int HouseMobileAds::FinishLoad(const std::string& unitId, bool loaded) {
  int finished = 0;
  for (HouseAd* ad : std::vector<HouseAd*>(live_))
    if (ad->UnitId() == unitId && ad->Loading()) {
      ad->FinishLoad(loaded);
      ++finished;
    }
  return finished;
}

bool HouseMobileAds::CloseShown(const std::string& unitId) {
  for (HouseAd* ad : std::vector<HouseAd*>(live_))
    if (ad->UnitId() == unitId && ad->Close()) return true;
  return false;
}

int HouseMobileAds::Count(const std::string& unitId) const {
  return static_cast<int>(std::count_if(live_.begin(), live_.end(),
                                        [&](const HouseAd* ad) { return ad->UnitId() == unitId; }));
}

}  // namespace ads
