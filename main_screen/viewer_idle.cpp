// The viewer's idle pose: the player's option, when the run lets it show, and its frames. It
// draws a frame for each step only while the viewer is on screen with no panel over it and the
// player did something in the last IDLE_POSE_PAUSE seconds; otherwise the screen is as still as
// any other.
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"
#include "skin_model/idle_pose.h"

namespace main_screen {

bool SceneMainManager::IsIdlePoseOn() {
  return GetEngine().GetServices().prefs->GetInt(KEY_IDLE_POSE_IS_ON, 1) == 1;
}

bool SceneMainManager::IdlePoseAllowed() {
  const engine::Engine& e = GetEngine();
  const engine::IdlePoseMode mode = e.GetSettings().idlePose;
  if (mode == engine::IdlePoseMode::Off || e.GetHost().reducedMotion) return false;
  if (mode == engine::IdlePoseMode::Auto && e.GetHost().automated) return false;
  return IsIdlePoseOn();
}

void SceneMainManager::ButtonIdlePoseClicked() {
  engine::PreferenceStore& prefs = *GetEngine().GetServices().prefs;
  prefs.SetInt(KEY_IDLE_POSE_IS_ON, IsIdlePoseOn() ? -1 : 1);
  prefs.Save();
  PlayClickSound();
  ShowIdlePoseSetting();
}

void SceneMainManager::ShowIdlePoseSetting() {
  if (currentIdlePoseText)
    currentIdlePoseText->text = IsIdlePoseOn() ? "Idle pose : On" : "Idle pose : Off";
  // Where the system asks for less motion the pose never shows: there is nothing to choose.
  if (idlePoseButton) idlePoseButton->SetActive(!GetEngine().GetHost().reducedMotion);
}

void SceneMainManager::IdlePoseStep() {
  if (!idlePose) return;
  engine::Engine& e = GetEngine();
  const engine::Input& input = e.GetInput();
  const double now = e.GetClock().frameClock;
  if (input.AnyThisFrame() || input.PointerHeld()) lastInputTime = now;
  const bool shown = characterShow->GetObject().ActiveInHierarchy() && IdlePoseAllowed();
  // Under a panel the figure holds its pose while the player deals with the panel.
  const bool covered = PanelOverScreen(), awake = now - lastInputTime < IDLE_POSE_PAUSE;
  // Paused for want of input, it waits for the player: a mouse that only moves wakes it too.
  e.SetAnyInputWakes(shown && !covered && !awake);
  if (shown && !covered && awake) {
    idlePose->Advance(e.GetClock().frameTime);
  } else if (!shown && idlePose->Phase() != 0) {
    idlePose->Rest();
  } else {
    return;
  }
  viewer.StandOnPedestal();
  e.RequestFrame();
}

}  // namespace main_screen
