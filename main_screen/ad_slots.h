// The main screen's ad slots: the bottom banner and the save and exit interstitials, made at
// start-up, each interstitial asked for its next ad in the same call that opens its panel; and
// the two ways to a panel an ad may stand in: the Save button's, an ad at most every
// SAVE_AD_SPACING seconds, and the back key's, with no spacing and no say over the Save clock.
#pragma once

#include <functional>
#include <memory>

#include "engine/services.h"

namespace engine {
class Engine;
}  // namespace engine

namespace main_screen {

class AdSlots {
 public:
  static constexpr float SAVE_AD_SPACING = 120;  // seconds from one Save button ad to the next
  // The ad clock at start-up: the first Save of every main-screen start is never held back.
  static constexpr double NO_AD_YET = -9999;

  // The save and exit panels are opened through the two calls, after an ad or at once.
  void Attach(engine::Engine& engine, std::function<void()> openSavePanel,
              std::function<void()> openExitPanel);
  // Start-up: each makes its slot with the settings' ad unit and asks it for its first ad.
  void SetUpBanner();
  void SetUpSaveInterstitial();
  void SetUpExitInterstitial();

  // The Save button: the save interstitial when it is loaded, else a video when one is ready,
  // if more than SAVE_AD_SPACING seconds passed since the last; the clock is set before the ad
  // shows, so the spacing holds even for an ad left unwatched. The panel opens when the ad
  // ends, whatever its outcome, or at once when none shows.
  void OpenSavePanel();
  // The back key: the exit interstitial, else a video, else the exit panel at once.
  void OpenExitPanel();
  // An interstitial closed: it is asked for its next ad, and its panel opens.
  void OnSaveInterstitialClosed();
  void OnExitInterstitialClosed();
  // A video ended, whatever its outcome: its panel opens.
  void OnSaveVideoResult(engine::ShowResult) { openSavePanel_(); }
  void OnExitVideoResult(engine::ShowResult) { openExitPanel_(); }

  std::unique_ptr<engine::BannerView> bannerView;
  std::unique_ptr<engine::InterstitialAd> saveInterstitial;
  std::unique_ptr<engine::InterstitialAd> exitInterstitial;
  double lastAdTime = 0;  // the engine clock at the Save button's last ad (start-up: NO_AD_YET)

 private:
  // Whether `slot` has an ad loaded or a video is ready.
  bool AdThere(const engine::InterstitialAd& slot) const;
  // Shows `slot`'s ad, or else the video with `videoResult` as its result callback.
  void ShowAd(engine::InterstitialAd& slot, void (AdSlots::*videoResult)(engine::ShowResult));

  engine::Engine* engine_ = nullptr;
  std::function<void()> openSavePanel_, openExitPanel_;
};

}  // namespace main_screen
