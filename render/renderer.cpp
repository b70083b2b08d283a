// Renderer:
// - black letterbox bars, the canvas viewport cleared to the main camera's background (one
//   clear of the whole drawable, then the bars)
// - the 3D view (MeshPass) inside the canvas viewport, depth tested, back faces culled by the
//   mesh pass on closed shapes only
// - the UI (UiPass → UiBatch) over it, blended, clipped to the canvas viewport, with the focus
//   ring
// - FrameStats counted afresh each Draw; idle GL copies freed after it
#include "render/renderer.h"

#include <array>
#include <cmath>

#include "engine/camera.h"
#include "engine/engine.h"
#include "render/font_cache.h"
#include "render/gl_texture.h"
#include "render/mesh_pass.h"
#include "render/texture_cache.h"
#include "render/ui_batch.h"
#include "render/ui_pass.h"

namespace render {

namespace {

struct PixelBox {
  int x, y, w, h;  // GL convention: y counts from the bottom
};

PixelBox CanvasBox(const engine::Canvas& canvas, int heightPx) {
  engine::Rect v = canvas.Viewport();
  int x0 = static_cast<int>(std::lround(v.x)), x1 = static_cast<int>(std::lround(v.x + v.w));
  int y0 = static_cast<int>(std::lround(v.y)), y1 = static_cast<int>(std::lround(v.y + v.h));
  return {x0, heightPx - y1, x1 - x0, y1 - y0};
}

// The drawable outside `box`: below and above it across the whole width, left and right of it
// beside it. An empty side has no width or height.
std::array<PixelBox, 4> BarsAround(const PixelBox& box, int w, int h) {
  return {{{0, 0, w, box.y},
           {0, box.y + box.h, w, h - box.y - box.h},
           {0, box.y, box.x, box.h},
           {box.x + box.w, box.y, w - box.x - box.w, box.h}}};
}

const engine::Camera* ActiveCamera(const engine::Scene* scene) {
  const engine::Camera* camera = scene ? scene->MainCamera() : nullptr;
  return camera && camera->enabled ? camera : nullptr;
}

// Untextured quads sample this, so one shader serves textured and plain ones.
GlTexture WhiteTexture() {
  GlTexture t;
  const engine::Color32 white{255, 255, 255, 255};
  t.Upload(1, 1, &white, engine::FilterMode::Point);
  return t;
}

}  // namespace

struct Renderer::Parts {
  Parts(engine::ResourceStore& assets, engine::Log& log)
      : fonts(assets, log), meshes(log), ui(log, whiteTexture.Name()) {}

  void ClearWithBars(const PixelBox& canvasBox, const engine::Camera* camera, engine::Color bars,
                     int w, int h);
  void DrawMeshes(const engine::Scene& scene, const engine::Camera& camera, const PixelBox& box,
                  FrameStats& stats);
  void DrawUi(const engine::Scene& scene, const engine::Focus& focus, const engine::Canvas& canvas,
              double time, int w, int h, FrameStats& stats);

  GlTexture whiteTexture = WhiteTexture();  // before ui and uiPass, which keep its name
  TextureCache textures;
  FontCache fonts;
  MeshPass meshes;
  UiBatch ui;
  UiPass uiPass{fonts, textures, whiteTexture.Name()};
};

// The whole drawable is cleared at once to the canvas's background, then the bars beside the
// canvas: a software GL fills a scissored clear pixel by pixel, so clearing the canvas inside
// bars cleared first costs nearly a second full clear.
void Renderer::Parts::ClearWithBars(const PixelBox& box, const engine::Camera* camera,
                                    engine::Color bars, int w, int h) {
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, w, h);
  glDepthMask(GL_TRUE);
  // Alpha stays 1: a browser canvas would otherwise show the page through the picture.
  const engine::Color fill = camera ? camera->background : bars;
  glClearColor(fill.r, fill.g, fill.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Everything after this stays inside the canvas, so the bars stay clean.
  glEnable(GL_SCISSOR_TEST);
  if (camera) {
    glClearColor(bars.r, bars.g, bars.b, 1);
    for (const PixelBox& bar : BarsAround(box, w, h)) {
      if (bar.w <= 0 || bar.h <= 0) continue;
      glScissor(bar.x, bar.y, bar.w, bar.h);
      glClear(GL_COLOR_BUFFER_BIT);
    }
  }
  glScissor(box.x, box.y, box.w, box.h);
}

void Renderer::Parts::DrawMeshes(const engine::Scene& scene, const engine::Camera& camera,
                                 const PixelBox& box, FrameStats& stats) {
  glViewport(box.x, box.y, box.w, box.h);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  meshes.Draw(scene, camera, textures, whiteTexture.Name(), stats);
}

void Renderer::Parts::DrawUi(const engine::Scene& scene, const engine::Focus& focus,
                             const engine::Canvas& canvas, double time, int w, int h,
                             FrameStats& stats) {
  glViewport(0, 0, w, h);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  ui.Clear();
  uiPass.Build(scene, focus, canvas, time, ui, stats);
  fonts.Upload(stats);
  ui.Submit(w, h, stats);
}

Renderer::Renderer(engine::ResourceStore& assets, engine::Log& log)
    : parts_(std::make_unique<Parts>(assets, log)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(engine::Engine& engine, int widthPx, int heightPx) {
  stats_ = {};
  if (widthPx <= 0 || heightPx <= 0) return;
  // The engine's canvas (its text scale) on the drawable at hand.
  engine::Canvas canvas = engine.GetCanvas();
  canvas.SetScreenSize(widthPx, heightPx);
  PixelBox box = CanvasBox(canvas, heightPx);
  const engine::Scene* scene = engine.CurrentScene();
  const engine::Camera* camera = ActiveCamera(scene);
  parts_->ClearWithBars(box, camera, engine.GetCanvas().barColor, widthPx, heightPx);
  // Each flush hands what is recorded so far to the GPU, which works on it while the next part
  // is built (a browser's WebGL holds every command until a flush or a read-back).
  glFlush();
  if (camera) parts_->DrawMeshes(*scene, *camera, box, stats_);
  glFlush();
  if (scene)
    parts_->DrawUi(*scene, engine.GetFocus(), canvas, engine.GetClock().frameClock, widthPx,
                   heightPx, stats_);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  parts_->textures.EndFrame();
  parts_->fonts.EndFrame();
}

}  // namespace render
