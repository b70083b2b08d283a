// A link or a share that no program on the device took (no browser, no mail program) is a
// failure alert, as a failed save is, instead of nothing at all.
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"
#include "panels/panel_alert.h"

namespace main_screen {

void SceneMainManager::WatchLaunchFailures() {
  engine::Engine& engine = GetEngine();
  engine.GetServices().links->OnOpenFailed(engine.ReplyTo<>(
      [this] { panelAlert->Show(false, "Cannot Open Link.", "No web browser took it."); }));
  engine.GetServices().share->OnShareFailed(engine.ReplyTo<>(
      [this] { panelAlert->Show(false, "Cannot Share.", "No mail program took it."); }));
}

}  // namespace main_screen
