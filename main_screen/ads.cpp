// The main screen's ad slots: the bottom banner and the save and exit interstitials, made at
// start-up; an interstitial is asked for its next ad in the same call that opens its panel.
#include "ads/ad_ids.h"
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"

namespace main_screen {

void SceneMainManager::SetUpBanner() {
  engine::MobileAds& network = *GetEngine().GetServices().mobileAds;
  bannerView = network.CreateBanner(ads::AdIds(GetEngine().GetSettings()).BANNER_ID,
                                    engine::AdSize::FullWidth, engine::AdPosition::Bottom);
  bannerView->LoadAd(engine::AdRequest{});
}

void SceneMainManager::SetUpSaveInterstitial() {
  saveInterstitial = GetEngine().GetServices().mobileAds->CreateInterstitial(
      ads::AdIds(GetEngine().GetSettings()).SAVE_INTERSTITIAL_ID);
  saveInterstitial->onAdClosed = GetEngine().ReplyTo<>([this] { OnSaveInterstitialClosed(); });
  saveInterstitial->LoadAd(engine::AdRequest{});
}

void SceneMainManager::SetUpExitInterstitial() {
  exitInterstitial = GetEngine().GetServices().mobileAds->CreateInterstitial(
      ads::AdIds(GetEngine().GetSettings()).EXIT_INTERSTITIAL_ID);
  exitInterstitial->onAdClosed = GetEngine().ReplyTo<>([this] { OnExitInterstitialClosed(); });
  exitInterstitial->LoadAd(engine::AdRequest{});
}

void SceneMainManager::OnSaveInterstitialClosed() {
  saveInterstitial->LoadAd(engine::AdRequest{});
  panelSave->SetActive(true);
}

void SceneMainManager::OnExitInterstitialClosed() {
  exitInterstitial->LoadAd(engine::AdRequest{});
  panelExit->SetActive(true);
}

}  // namespace main_screen
