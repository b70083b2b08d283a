/*
 * Runs the welcome screen from loading count to scene change. Start launches the ad services and
 * the LoadingCount routine, and until that routine sets loadingDone, Update reacts only to Quit. A
 * tap then takes the first open way of three: the interstitial, a ready video, or the fade itself.
 * Both ads come back through callbacks that start FadeToMain, so every way ends in the same
 * routine.
 */
#include "welcome/scene_welcome_manager.h"

#include "ads/ad_ids.h"
#include "engine/engine.h"
#include "engine/expect.h"
#include "panels/fader.h"

namespace welcome {

void SceneWelcomeManager::Awake() {
  PW_EXPECT(loadingIcon && loadingText && tapToContinueText && loadingPercent && fader &&
                progressFill && progressBar,
            "SceneWelcomeManager on \"%s\" needs every one of its scene objects",
            GetObject().Path().c_str());
  videoGameId = GetEngine().GetSettings().videoGameId;
}

void SceneWelcomeManager::Start() {
  engine::Services& services = GetEngine().GetServices();
  // Nothing waits for the network's start; the interstitial below is asked for at once.
  services.mobileAds->Initialize(GetEngine().ReplyTo<>([] {}));
  services.videoAds->Initialize(videoGameId, videoTestMode);
  SetUpWelcomeInterstitial();
  StartRoutine(LoadingCount());
  services.analytics->LogEvent(engine::Analytics::EVENT_APP_OPEN);
}

void SceneWelcomeManager::SetUpWelcomeInterstitial() {
  welcomeInterstitial = GetEngine().GetServices().mobileAds->CreateInterstitial(
      ads::AdIds(GetEngine().GetSettings()).WELCOME_INTERSTITIAL_ID);
  // Both callbacks are in place before LoadAd, so a quick answer cannot arrive unheard.
  welcomeInterstitial->onAdLoaded =
      GetEngine().ReplyTo<>([this] { OnWelcomeInterstitialLoaded(); });
  welcomeInterstitial->onAdClosed =
      GetEngine().ReplyTo<>([this] { OnWelcomeInterstitialClosed(); });
  welcomeInterstitial->LoadAd(engine::AdRequest{});
}

// Enter and Space go on as the tap does, so a keyboard alone gets past the tap caption.
bool SceneWelcomeManager::TappedThisFrame() const {
  const engine::Input& input = GetEngine().GetInput();
  return input.PointerDownThisFrame() || input.KeyDownThisFrame(engine::Key::Enter) ||
         input.KeyDownThisFrame(engine::Key::Space);
}

void SceneWelcomeManager::Update() {
  if (GetEngine().GetInput().KeyDownThisFrame(engine::Key::Quit)) {
    GetEngine().GetServices().links->Quit();
    return;
  }
  if (!loadingDone) return;
  if (!TappedThisFrame()) return;
  // The flag is set by the load callback, so an interstitial that has not loaded by the time of
  // the tap is passed over and does not hold the user up.
  if (welcomeInterstitialLoaded) {
    welcomeInterstitial->Show();
    return;
  }
  engine::VideoAds& video = *GetEngine().GetServices().videoAds;
  if (video.IsReady()) {
    video.Show(GetEngine().ReplyTo<engine::ShowResult>(
        [this](engine::ShowResult result) { OnWelcomeVideoResult(result); }));
    return;
  }
  // Further taps during the fade land here again; the flag keeps them from starting a second one.
  if (!isEntering) {
    isEntering = true;
    StartRoutine(FadeToMain());
  }
}

void SceneWelcomeManager::OnWelcomeInterstitialLoaded() { welcomeInterstitialLoaded = true; }

void SceneWelcomeManager::OnWelcomeInterstitialClosed() { StartRoutine(FadeToMain()); }

// The result is ignored, so the app moves on however the video ended.
void SceneWelcomeManager::OnWelcomeVideoResult(engine::ShowResult) { StartRoutine(FadeToMain()); }

engine::Routine SceneWelcomeManager::LoadingCount() {
  int i = 0;
  co_await engine::Wait(COUNT_STEP);
  for (;;) {
    progressFill->fillAmount = static_cast<float>(i) * 0.01f;
    loadingPercent->text = std::to_string(i) + " %";
    i += 1;
    // i is already one ahead of the shown value, so the loop ends right after "100 %" is set. That
    // makes 101 waits of 0.03 s, about 3.03 s, before the hold.
    if (i > 100) break;
    co_await engine::Wait(COUNT_STEP);
  }
  co_await engine::Wait(COUNT_HOLD);
  progressBar->SetActive(false);
  loadingDone = true;
  loadingIcon->SetActive(false);
  loadingText->SetActive(false);
  loadingPercent->GetObject().SetActive(false);
  tapToContinueText->SetActive(true);
}

engine::Routine SceneWelcomeManager::FadeToMain() {
  // The scene is loaded only once the awaited fade has finished.
  co_await fader->StartFadeIn(FADE_IN_SPEED);
  GetEngine().LoadScene("Main");
}

}  // namespace welcome
