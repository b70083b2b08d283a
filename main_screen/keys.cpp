// The keyboard and the wheel on the main screen. Each key calls the handler of the button it
// stands for, under the same rules, so a key does nothing a press could not; a panel over the
// screen takes the keys from the grid and the viewer as it takes their buttons' presses.
#include "engine/engine.h"
#include "favorites/panel_favorite.h"
#include "main_screen/scene_main_manager.h"
#include "panels/panel_alert.h"
#include "panels/panel_guideline_ios.h"
#include "panels/panel_waiting.h"

namespace main_screen {

namespace {

bool Shown(const engine::Object* panel) { return panel && panel->ActiveSelf(); }

bool Shown(const engine::Component* panel) { return panel && panel->GetObject().ActiveSelf(); }

}  // namespace

bool SceneMainManager::PanelOverScreen() const {
  return Shown(panelSaveAndroid) || Shown(panelSaveIOS) || Shown(panelAbout) || Shown(panelMore) ||
         Shown(panelRate) || Shown(panelReportSkin) || Shown(panelExit) || Shown(panelAlert) ||
         Shown(panelWaiting) || Shown(panelGuidelineIOS) || Shown(panelFavorite) ||
         Shown(panelKeys);
}

void SceneMainManager::ButtonKeysPressed() {
  panelKeys->SetActive(true);
  PlayClickSound();
}

void SceneMainManager::ButtonClosePanelKeysPressed() {
  panelKeys->SetActive(false);
  PlayClickSound();
}

// An alert in front takes Enter and Space as its OK, as a dialog's default button does; the exit
// prompt, when the back key put it over the alert, is in front of it.
bool SceneMainManager::AlertKeyStep() {
  engine::Input& input = GetEngine().GetInput();
  if (!Shown(panelAlert) || Shown(panelExit)) return false;
  if (input.KeyDownThisFrame(engine::Key::Enter) || input.KeyDownThisFrame(engine::Key::Space))
    panelAlert->Hide();
  return true;
}

void SceneMainManager::KeyStep() {
  engine::Input& input = GetEngine().GetInput();
  keyTurn = 0;
  if (input.KeyDownThisFrame(engine::Key::Quit)) {
    GetEngine().GetServices().links->Quit();
    return;
  }
  if (reportReasonsInput && reportReasonsInput->Focused()) return;  // the keys are its text
  if (AlertKeyStep()) return;
  if (numberEntry.IsOpen()) return NumberEntryStep();
  if (PanelOverScreen()) return;
  // "?" is a character: whatever key types it on the keyboard in use.
  if (input.KeyDownThisFrame(engine::Key::F1) ||
      input.TextThisFrame().find('?') != std::string::npos)
    return ButtonKeysPressed();
  if (Shown(panelIndex)) {
    GridKeyStep();
  } else if (Shown(panelShow)) {
    ViewerKeyStep();
  }
}

void SceneMainManager::GridKeyStep() {
  engine::Input& input = GetEngine().GetInput();
  for (engine::Key key : input.KeysDownThisFrame()) {
    if (key == engine::Key::Left || key == engine::Key::PageUp) ButtonPreviousPressed();
    if (key == engine::Key::Right || key == engine::Key::PageDown) ButtonNextPressed();
    if (key == engine::Key::Home) ButtonFirstPressed();
    if (engine::DigitOf(key) >= 0) {
      numberEntry.Open(engine::DigitOf(key));
      return;  // the entry has the keys that follow
    }
  }
  // Away from the user goes back, as a list scrolled up shows what came before.
  if (input.WheelThisFrame() > 0) ButtonPreviousPressed();
  if (input.WheelThisFrame() < 0) ButtonNextPressed();
}

void SceneMainManager::ViewerKeyStep() {
  engine::Input& input = GetEngine().GetInput();
  keyTurn =
      (input.KeyHeld(engine::Key::Right) ? 1 : 0) - (input.KeyHeld(engine::Key::Left) ? 1 : 0);
  for (engine::Key key : input.KeysDownThisFrame()) {
    if (key == engine::Key::Backspace) return ButtonHomePressed();
    if (key == engine::Key::Home) viewer.Reset();
    if (key == engine::Key::Up) viewer.TiltBy(-TILT_KEY_STEP);
    if (key == engine::Key::Down) viewer.TiltBy(TILT_KEY_STEP);
  }
  if (input.WheelThisFrame() != 0) viewer.ZoomBy(input.WheelThisFrame());
}

// While the entry is open the keys are its own: Escape closes it and is not the back key.
void SceneMainManager::NumberEntryStep() {
  engine::Input& input = GetEngine().GetInput();
  for (engine::Key key : input.KeysDownThisFrame()) {
    if (!numberEntry.IsOpen()) break;
    if (key == engine::Key::Escape) input.ConsumeEscape();
    numberEntry.Press(key);
  }
}

void SceneMainManager::OpenSkinPage(int id) {
  pageIndex = id / charactersPerPage;
  LoadPage();
  PlayClickSound();
}

}  // namespace main_screen
