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
  if (!jumpDigits.empty()) return JumpEntryStep();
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
    if (engine::DigitOf(key) >= 0 && jumpDigits.empty()) {
      jumpDigits = std::to_string(engine::DigitOf(key));
      ShowJumpEntry();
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
void SceneMainManager::JumpEntryStep() {
  engine::Input& input = GetEngine().GetInput();
  for (engine::Key key : input.KeysDownThisFrame()) {
    int digit = engine::DigitOf(key);
    jumpDigitRefused = digit >= 0 && static_cast<int>(jumpDigits.size()) >= JUMP_DIGITS;
    if (digit >= 0 && !jumpDigitRefused) jumpDigits += static_cast<char>('0' + digit);
    if (key == engine::Key::Backspace) jumpDigits.pop_back();
    if (key == engine::Key::Escape) {
      input.ConsumeEscape();
      jumpDigits.clear();
    }
    if (key == engine::Key::Enter && OpenSkinNumber(std::stoi(jumpDigits))) jumpDigits.clear();
    if (jumpDigits.empty()) break;
  }
  ShowJumpEntry();
}

void SceneMainManager::ShowJumpEntry() {
  if (!jumpEntry) return;
  jumpEntry->SetActive(!jumpDigits.empty());
  if (jumpDigits.empty()) jumpDigitRefused = false;
  if (jumpEntryText) jumpEntryText->text = "Skin # " + jumpDigits;
  if (jumpEntryHint) jumpEntryHint->text = JumpEntryHint();
}

// Says why Enter would do nothing, as the number is typed.
std::string SceneMainManager::JumpEntryHint() const {
  const std::string range = "1 to " + std::to_string(skinCount);
  if (jumpDigitRefused) return "At most " + std::to_string(JUMP_DIGITS) + " digits: " + range;
  if (jumpDigits.empty()) return "";
  const int id = std::stoi(jumpDigits) - 1;
  if (id < 0 || id >= skinCount) return "No skin has this number: " + range;
  return "";
}

bool SceneMainManager::OpenSkinNumber(int number) {
  const int id = number - 1;
  if (id < 0 || id >= skinCount) return false;  // the entry stays for a correction
  pageIndex = id / charactersPerPage;
  LoadPage();
  PlayClickSound();
  return true;
}

}  // namespace main_screen
