// The builders of the main screen's pieces, one file each: the 3D world (camera, ground, grid
// and viewer), the title bar, the grid's bottom bar (panelIndex) and the viewer's (panelShow).
// Each sets the SceneMainManager fields that point into what it built.
#pragma once

#include "engine/scene.h"
#include "main_screen/scene_main_manager.h"

namespace scenes {

// Camera, ground, the grid of six figures and the viewer figure.
void BuildMainWorld(engine::Scene& scene, main_screen::SceneMainManager& manager,
                    const skin_model::SkinImage& emptySkin);
void BuildTitleBar(engine::Object& canvas, main_screen::SceneMainManager& manager);
void BuildIndexPanel(engine::Object& canvas, main_screen::SceneMainManager& manager);
// After the index panel: the page indicator sits in it.
void BuildPagePlace(engine::Object& canvas, main_screen::SceneMainManager& manager);
void BuildShowPanel(engine::Object& canvas, main_screen::SceneMainManager& manager);

// The panels over the screen: favorites, save, report, More, About, the guideline slideshow, the
// rate prompt, the exit panel, the waiting line and the alert, in that order, so an alert lies
// in front of the others.
void BuildFavoritePanel(engine::Object& canvas, main_screen::SceneMainManager& manager,
                        const skin_model::SkinImage& emptySkin);
void BuildSavePanel(engine::Object& canvas, main_screen::SceneMainManager& manager);
void BuildReportPanel(engine::Object& canvas, main_screen::SceneMainManager& manager);
void BuildMorePanel(engine::Object& canvas, main_screen::SceneMainManager& manager);
// More, About and the slideshow open one over the other on one card, so the card in front
// covers the one behind (More's closes up when it offers fewer rows).
inline constexpr engine::Rect MENU_CARD{60, 240, 600, 880};
inline constexpr engine::Rect MENU_CLOSE_BUTTON{210, 1000, 300, 90};
// About, then the guideline slideshow, which adds its button to About at ABOUT_HOW_TO_BUTTON.
void BuildAboutPanel(engine::Object& canvas, main_screen::SceneMainManager& manager);
inline constexpr engine::Rect ABOUT_HOW_TO_BUTTON{100, 800, 520, 92};
// The list of keys, which About opens.
void BuildKeysPanel(engine::Object& canvas, main_screen::SceneMainManager& manager);
void BuildGuidelinePanel(engine::Object& canvas, engine::ResourceStore& resources,
                         main_screen::SceneMainManager& manager);
void BuildRatePanel(engine::Object& canvas, main_screen::SceneMainManager& manager);
void BuildExitPanel(engine::Object& canvas, main_screen::SceneMainManager& manager);
void BuildWaitingPanel(engine::Object& canvas, main_screen::SceneMainManager& manager);
void BuildAlertPanel(engine::Object& canvas, main_screen::SceneMainManager& manager);
// The storage permission dialog with its PermissionManager, in front of every panel.
void BuildPermissionDialog(engine::Scene& scene, engine::Object& canvas);

// Keeps the bottom bars and the 3D picture above a shown banner (banner_room.h).
void BuildBannerRoom(engine::Scene& scene, main_screen::SceneMainManager& manager);

// A bar across the bottom of the canvas, named `name`.
engine::Object& BuildBottomBar(engine::Object& canvas, const std::string& name);
// A hidden panel named `name` that dims the whole screen and takes every press, with a card at
// `card` (a child named "card"), whose rows make room for larger text (scenes/text_room.h)
// unless the panel lays out its content itself.
engine::Object& BuildOverlayPanel(engine::Object& canvas, const std::string& name,
                                  engine::Rect card, bool makesRoom = true);

}  // namespace scenes
