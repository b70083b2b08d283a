#include "scenes/welcome_scene.h"

#include <cmath>
#include <string>

#include "ads/house_cards.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "scenes/pointer_words.h"
#include "scenes/screen_fader.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"
#include "scenes/welcome_decor.h"
#include "welcome/loading_spinner.h"
#include "welcome/scene_welcome_manager.h"

namespace scenes {

namespace {

constexpr float W = engine::Canvas::WIDTH;
constexpr int SPINNER_DOTS = 8;
constexpr engine::Color TRACK{0.13f, 0.16f, 0.21f, 0.35f};

// The sky is the camera's clear colour, so that the loading icon's block shows in front of it.
void BuildBackdrop(engine::Object& canvas) {
  AddPanel(canvas, "ground", {0, 1120, W, 160}, theme::GRASS, 0, false);
}

// The first catalog skin's face on a stone tile, and the app's name under it.
void BuildLogo(engine::Object& canvas, engine::ResourceStore& resources) {
  engine::Image& tile =
      AddPanel(canvas, "logo", {220, 200, 280, 280}, theme::STONE_LIGHT, 44, false);
  engine::Image& face =
      AddPanel(tile.GetObject(), "face", {30, 30, 220, 220}, theme::WHITE, 0, false);
  ads::ShowSkinFace(resources, face, 0);
  AddText(canvas, "title", {0, 520, W, 110}, "Pebblewick", 92, theme::INK,
          engine::TextAlign::Center, true)
      .fitToRect = true;
  AddText(canvas, "subtitle", {20, 628, W - 40, 64}, "2021 skins for your player", 36, theme::INK)
      .fitToRect = true;
}

engine::Object& BuildSpinner(engine::Object& canvas, const engine::Camera& camera) {
  const float size = 120, dot = 22, radius = (size - dot) / 2;
  auto& area = canvas.AddChild("loadingIcon").AddComponent<engine::Widget>();
  area.rect = {(W - size) / 2, 740, size, size};
  auto& spinner = area.GetObject().AddComponent<welcome::LoadingSpinner>();
  for (int i = 0; i < SPINNER_DOTS; ++i) {
    const float angle = i * 2 * 3.14159265f / SPINNER_DOTS;
    const engine::Rect at{radius + radius * std::sin(angle), radius - radius * std::cos(angle), dot,
                          dot};
    spinner.dots.push_back(
        &AddPanel(area.GetObject(), "dot" + std::to_string(i), at, theme::INK, dot / 2, false));
  }
  AnimateLoadingIcon(area, camera);
  return area.GetObject();
}

void BuildProgress(engine::Object& canvas, welcome::SceneWelcomeManager& m) {
  const engine::Rect bar{110, 950, 500, 40};
  engine::Image& track = AddPanel(canvas, "progressBar", bar, TRACK, bar.h / 2, false);
  engine::Image& fill = AddPanel(track.GetObject(), "progressFill", {0, 0, bar.w, bar.h},
                                 theme::BUTTON, bar.h / 2, false);
  fill.fillAmount = 0;
  m.progressBar = &track.GetObject();
  m.progressFill = &fill;
  m.loadingPercent = &AddText(canvas, "loadingPercent", {0, 1000, W, 50}, "0 %", 34, theme::INK,
                              engine::TextAlign::Center, true);
  m.loadingPercent->fitToRect = true;
}

}  // namespace

// The splash's places are fixed, around the logo, the loading icon and the bar: its texts grow
// with the text size only as far as their rects hold them.
void BuildWelcomeScene(engine::Scene& scene) {
  scene.GetEngine().GetCanvas().barColor = theme::BAR;
  scene.GetEngine().GetFocus().ringLook = theme::FOCUS_RING;
  engine::Object& controller = scene.CreateObject("SceneWelcomeManager");
  auto& manager = controller.AddComponent<welcome::SceneWelcomeManager>();

  const engine::Camera& camera = BuildWelcomeCamera(scene);
  engine::Object& canvas = scene.CreateObject("canvas");
  BuildBackdrop(canvas);
  BuildLogo(canvas, scene.GetEngine().GetResources());
  manager.loadingIcon = &BuildSpinner(canvas, camera);
  engine::Text& loading =
      AddText(canvas, "loadingText", {0, 874, W, 62}, "Loading skins…", 34, theme::INK);
  loading.fitToRect = true;
  manager.loadingText = &loading.GetObject();
  BuildProgress(canvas, manager);
  engine::Text& tap = AddText(canvas, "tapToContinueText", {0, 900, W, 80}, "Tap to continue", 50,
                              theme::INK, engine::TextAlign::Center, true);
  tap.fitToRect = true;
  manager.tapToContinueText = &tap.GetObject();
  SayPointer(*manager.tapToContinueText, "Click to continue", "Tap to continue");
  // Any tap continues, so a screen reader offers the words as the button that does.
  manager.tapToContinueText->GetComponent<engine::Widget>()->tapStandIn = true;
  manager.tapToContinueText->SetActive(false);
  manager.fader = &BuildScreenFader(scene, 0);
}

}  // namespace scenes
