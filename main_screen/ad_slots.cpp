#include "main_screen/ad_slots.h"

#include "ads/ad_ids.h"
#include "engine/engine.h"

namespace main_screen {

void AdSlots::SetUp(engine::Engine& engine, std::function<void()> openSavePanel,
                    std::function<void()> openExitPanel) {
  engine_ = &engine;
  openSavePanel_ = std::move(openSavePanel);
  openExitPanel_ = std::move(openExitPanel);
  engine::MobileAds& network = *engine.GetServices().mobileAds;
  const ads::AdIds ids(engine.GetSettings());
  bannerView =
      network.CreateBanner(ids.BANNER_ID, engine::AdSize::FullWidth, engine::AdPosition::Bottom);
  bannerView->LoadAd(engine::AdRequest{});
  saveInterstitial = network.CreateInterstitial(ids.SAVE_INTERSTITIAL_ID);
  saveInterstitial->onAdClosed = engine.ReplyTo<>([this] { OnSaveInterstitialClosed(); });
  saveInterstitial->LoadAd(engine::AdRequest{});
  exitInterstitial = network.CreateInterstitial(ids.EXIT_INTERSTITIAL_ID);
  exitInterstitial->onAdClosed = engine.ReplyTo<>([this] { OnExitInterstitialClosed(); });
  exitInterstitial->LoadAd(engine::AdRequest{});
  lastAdTime = NO_AD_YET;
}

void AdSlots::OpenSavePanel() {
  const double now = engine_->GetClock().frameClock;
  if (now - lastAdTime > SAVE_AD_SPACING && AdThere(*saveInterstitial)) {
    lastAdTime = now;
    ShowAd(*saveInterstitial, openSavePanel_);
  } else {
    openSavePanel_();
  }
}

void AdSlots::OpenExitPanel() {
  if (AdThere(*exitInterstitial))
    ShowAd(*exitInterstitial, openExitPanel_);
  else
    openExitPanel_();
}

bool AdSlots::AdThere(const engine::InterstitialAd& slot) const {
  return slot.IsLoaded() || engine_->GetServices().videoAds->IsReady();
}

void AdSlots::ShowAd(engine::InterstitialAd& slot, const std::function<void()>& openPanel) {
  if (slot.IsLoaded()) {
    slot.Show();  // its closed handler opens the panel
    return;
  }
  engine_->GetServices().videoAds->Show(
      engine_->ReplyTo<engine::ShowResult>([openPanel](engine::ShowResult) { openPanel(); }));
}

void AdSlots::OnSaveInterstitialClosed() {
  saveInterstitial->LoadAd(engine::AdRequest{});
  openSavePanel_();
}

void AdSlots::OnExitInterstitialClosed() {
  exitInterstitial->LoadAd(engine::AdRequest{});
  openExitPanel_();
}

}  // namespace main_screen
