// The house mobile ad network: our own offline banner and interstitials behind the engine's
// MobileAds interface. An interstitial shows a full-screen card that promotes catalog skins and
// closes with its × button; the banner, once loaded, is a strip along the bottom of the current
// scene with a random catalog skin. Loads complete LOAD_DELAY after the request (Timed), or when
// the drive protocol says (Scripted: FinishLoad, CloseShown). Every event reaches its handler
// through the Reply the ad's owner set, so in the frame's service step of the scene that asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/house_pacing.h"
#include "engine/services.h"

namespace engine {
class Engine;
}

namespace ads {

class HouseAd;

class HouseMobileAds : public engine::MobileAds {
 public:
  HouseMobileAds(engine::Engine& engine, HousePacing pacing);
  ~HouseMobileAds() override;

  void Initialize(engine::Reply<> done) override { done(); }
  std::unique_ptr<engine::BannerView> CreateBanner(const std::string& unitId, engine::AdSize size,
                                                   engine::AdPosition position) override;
  std::unique_ptr<engine::InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  void Poll() override;
  bool Busy() const override;

  // Ends the load that every live ad of `unitId` waits for; how many ads had one.
  int FinishLoad(const std::string& unitId, bool loaded);
  // Closes the shown interstitial of `unitId` as its × button would; false when none shows.
  bool CloseShown(const std::string& unitId);
  // Live ads of `unitId` (0 before their screen made them, or after it went).
  int Count(const std::string& unitId) const;

 private:
  friend class HouseAd;
  engine::Engine& engine_;
  HousePacing pacing_;
  std::vector<HouseAd*> live_;
};

}  // namespace ads
