// Controller of the welcome screen, the app's first scene: starts both ad networks and the
// welcome interstitial, counts the loading bar from 0 to 100 % in fixed steps, then waits for a
// tap, which shows the welcome interstitial or a video when one is there, and fades into "Main".
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/services.h"
#include "engine/widgets.h"

namespace panels {
class Fader;
}  // namespace panels

namespace welcome {

class SceneWelcomeManager : public engine::Component {
 public:
  static constexpr float COUNT_STEP = 0.03f;  // seconds between two percentages
  static constexpr float COUNT_HOLD = 0.2f;   // seconds "100 %" stays
  static constexpr float FADE_IN_SPEED = 2;

  // Set by the scene.
  engine::Object* loadingIcon = nullptr;
  engine::Object* loadingText = nullptr;
  engine::Object* tapToContinueText = nullptr;
  engine::Text* loadingPercent = nullptr;
  panels::Fader* fader = nullptr;
  engine::Image* progressFill = nullptr;
  engine::Object* progressBar = nullptr;

  void Awake() override;
  void Start() override;
  // The tap handling.
  void Update() override;

  void SetUpWelcomeInterstitial();
  void OnWelcomeInterstitialLoaded();
  void OnWelcomeInterstitialClosed();
  void OnWelcomeVideoResult(engine::ShowResult result);

 private:
  bool TappedThisFrame() const;
  engine::Routine LoadingCount();
  engine::Routine FadeToMain();

  bool loadingDone = false;
  bool isEntering = false;
  std::unique_ptr<engine::InterstitialAd> welcomeInterstitial;
  bool welcomeInterstitialLoaded = false;
  std::string videoGameId;
  bool videoTestMode = false;
};

}  // namespace welcome
