// The builders of the main screen's pieces, one file each: the 3D world (camera, ground, grid
// and viewer), the title bar, the grid's bottom bar (panelIndex) and the viewer's (panelShow).
// Each sets the SceneMainManager fields that point into what it built.
#pragma once

#include "engine/scene.h"
#include "main_screen/scene_main_manager.h"

namespace scenes {

// Camera, ground, the grid of six figures and the viewer figure.
void BuildMainWorld(engine::Scene& scene, SceneMainManager& manager, const SkinImage& emptySkin);
void BuildTitleBar(engine::Object& canvas, SceneMainManager& manager);
void BuildIndexPanel(engine::Object& canvas, SceneMainManager& manager);
void BuildShowPanel(engine::Object& canvas, SceneMainManager& manager);

// The panels over the screen: favorites, save, report, More, the waiting line and the alert, in
// that order, so an alert lies in front of the others.
void BuildFavoritePanel(engine::Object& canvas, SceneMainManager& manager,
                        const SkinImage& emptySkin);
void BuildSavePanel(engine::Object& canvas, SceneMainManager& manager);
void BuildReportPanel(engine::Object& canvas, SceneMainManager& manager);
void BuildMorePanel(engine::Object& canvas, SceneMainManager& manager);
void BuildWaitingPanel(engine::Object& canvas, SceneMainManager& manager);
void BuildAlertPanel(engine::Object& canvas, SceneMainManager& manager);

// Keeps the bottom bars and the 3D picture above a shown banner (banner_room.h).
void BuildBannerRoom(engine::Scene& scene, SceneMainManager& manager);

// A bar across the bottom of the canvas, named `name`.
engine::Object& BuildBottomBar(engine::Object& canvas, const std::string& name);
// A hidden panel named `name` that dims the whole screen and takes every press, with a card at
// `card` (a child named "card").
engine::Object& BuildOverlayPanel(engine::Object& canvas, const std::string& name,
                                  engine::Rect card);

}  // namespace scenes
