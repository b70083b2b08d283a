#include "scenes/main_scene.h"

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "favorites/favorite_manager.h"
#include "main_screen/scene_main_manager.h"
#include "scenes/empty_skin.h"
#include "scenes/main_panels.h"
#include "scenes/screen_fader.h"
#include "scenes/theme.h"

namespace scenes {

void BuildMainScene(engine::Scene& scene) {
  skin_model::SkinImage emptySkin = LoadEmptySkin(scene.GetEngine());
  scene.GetEngine().GetCanvas().barColor = theme::BAR;
  scene.GetEngine().GetFocus().ringLook = theme::FOCUS_RING;
  engine::Object& controller = scene.CreateObject("SceneMainManager");
  controller.AddComponent<engine::AudioSource>();
  auto& manager = controller.AddComponent<main_screen::SceneMainManager>();
  manager.favoriteManager =
      &scene.CreateObject("FavoriteManager").AddComponent<favorites::FavoriteManager>();
  BuildMainWorld(scene, manager, emptySkin);

  engine::Object& canvas = scene.CreateObject("canvas");
  BuildTitleBar(canvas, manager);
  BuildIndexPanel(canvas, manager);
  BuildPagePlace(canvas, manager);
  BuildShowPanel(canvas, manager);
  // Below the bars it makes room under, in front of the world; under the panels, which dim it
  // and take its presses as they take the screen's.
  scene.SetBannerPlace(canvas.AddChild("bannerPlace"));
  BuildFavoritePanel(canvas, manager, emptySkin);
  BuildSavePanel(canvas, manager);
  BuildReportPanel(canvas, manager);
  BuildMorePanel(canvas, manager);
  BuildAboutPanel(canvas, manager);
  BuildKeysPanel(canvas, manager);
  BuildGuidelinePanel(canvas, scene.GetEngine().GetResources(), manager);
  BuildRatePanel(canvas, manager);
  BuildWaitingPanel(canvas, manager);
  BuildAlertPanel(canvas, manager);
  // The back key opens the exit prompt whatever shows, so it is drawn over every panel.
  BuildExitPanel(canvas, manager);
  BuildPermissionDialog(scene, canvas);
  BuildBannerRoom(scene, manager);
  manager.fader = &BuildScreenFader(scene, 1);  // last, so that it covers everything
}

}  // namespace scenes
