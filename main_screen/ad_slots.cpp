/*
 * Puts an ad before the save and exit panels: a loaded interstitial first, else a ready video,
 * else the panel opens at once. Attach must come first, and each interstitial must be set up
 * before its panel is asked for, since AdThere reads it. A closed interstitial loads its successor
 * and then opens the panel; a video reports to the result method its caller passed.
 */
#include "main_screen/ad_slots.h"

#include "ads/ad_ids.h"
#include "engine/engine.h"

namespace main_screen {

void AdSlots::Attach(engine::Engine& engine, std::function<void()> openSavePanel,
                     std::function<void()> openExitPanel) {
  engine_ = &engine;
  openSavePanel_ = std::move(openSavePanel);
  openExitPanel_ = std::move(openExitPanel);
}

void AdSlots::SetUpBanner() {
  bannerView = engine_->GetServices().mobileAds->CreateBanner(
      ads::AdIds(engine_->GetSettings()).BANNER_ID, engine::AdSize::FullWidth,
      engine::AdPosition::Bottom);
  bannerView->LoadAd(engine::AdRequest{});
}

void AdSlots::SetUpSaveInterstitial() {
  saveInterstitial = engine_->GetServices().mobileAds->CreateInterstitial(
      ads::AdIds(engine_->GetSettings()).SAVE_INTERSTITIAL_ID);
  saveInterstitial->onAdClosed = engine_->ReplyTo<>([this] { OnSaveInterstitialClosed(); });
  saveInterstitial->LoadAd(engine::AdRequest{});
}

void AdSlots::SetUpExitInterstitial() {
  exitInterstitial = engine_->GetServices().mobileAds->CreateInterstitial(
      ads::AdIds(engine_->GetSettings()).EXIT_INTERSTITIAL_ID);
  exitInterstitial->onAdClosed = engine_->ReplyTo<>([this] { OnExitInterstitialClosed(); });
  exitInterstitial->LoadAd(engine::AdRequest{});
}

void AdSlots::OpenSavePanel() {
  const double now = engine_->GetClock().frameClock;
  // The time moves on only when an ad is shown, so opening the panel without one does not restart
  // the wait. Exit ads neither check nor set it.
  if (now - lastAdTime > SAVE_AD_SPACING && AdThere(*saveInterstitial)) {
    lastAdTime = now;
    ShowAd(*saveInterstitial, &AdSlots::OnSaveVideoResult);
  } else {
    openSavePanel_();
  }
}

void AdSlots::OpenExitPanel() {
  if (AdThere(*exitInterstitial))
    ShowAd(*exitInterstitial, &AdSlots::OnExitVideoResult);
  else
    openExitPanel_();
}

bool AdSlots::AdThere(const engine::InterstitialAd& slot) const {
  return slot.IsLoaded() || engine_->GetServices().videoAds->IsReady();
}

// Call only after AdThere: with no interstitial loaded, it goes to the video without asking again
// whether one is ready.
void AdSlots::ShowAd(engine::InterstitialAd& slot,
                     void (AdSlots::*videoResult)(engine::ShowResult)) {
  if (slot.IsLoaded()) {
    slot.Show();  // its closed handler opens the panel
    return;
  }
  engine_->GetServices().videoAds->Show(engine_->ReplyTo<engine::ShowResult>(
      [this, videoResult](engine::ShowResult result) { (this->*videoResult)(result); }));
}

void AdSlots::OnSaveInterstitialClosed() {
  // Loaded now, so that the next opening can find an ad there.
  saveInterstitial->LoadAd(engine::AdRequest{});
  openSavePanel_();
}

void AdSlots::OnExitInterstitialClosed() {
  exitInterstitial->LoadAd(engine::AdRequest{});
  openExitPanel_();
}

}  // namespace main_screen
