// The viewer's idle pose: the player's option, when the run lets it show, and its frames. It
// draws a frame for each step only while the viewer is on screen with no panel over it and the
// player did something in the last IDLE_POSE_PAUSE seconds; otherwise the screen is as still as
// any other.
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"
#include "skin_model/idle_pose.h"

namespace main_screen {

void SceneMainManager::ButtonIdlePoseClicked() {
  idlePoseSetting.Toggle();
  PlayClickSound();
  ShowIdlePoseSetting();
}

void SceneMainManager::ShowIdlePoseSetting() {
  if (currentIdlePoseText) currentIdlePoseText->text = idlePoseSetting.Label();
  if (idlePoseButton) idlePoseButton->SetActive(IdlePoseSetting::Offered(GetEngine().GetHost()));
}

void SceneMainManager::IdlePoseStep() {
  if (!idlePose) return;
  engine::Engine& e = GetEngine();
  const engine::Input& input = e.GetInput();
  const double now = e.GetClock().frameClock;
  if (input.AnyThisFrame() || input.PointerHeld()) lastInputTime = now;
  const bool shown = characterShow->GetObject().ActiveInHierarchy() &&
                     idlePoseSetting.Allowed(e.GetSettings(), e.GetHost());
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
