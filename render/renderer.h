// The one OpenGL ES 3.0 / WebGL2 renderer of every front end: draws the engine's current scene
// (figures, meshes) and its UI into whatever framebuffer is bound.
#pragma once

#include <memory>

namespace engine {
class Engine;
class Log;
class ResourceStore;
}  // namespace engine

namespace render {

struct FrameStats {
  int drawCalls = 0;
  int figureDrawCalls = 0;  // draws of batched figures; each figure costs at most two
  int figures = 0;
  int textureUploads = 0;
  int bufferUploads = 0;
};

class Renderer {
 public:
  // Needs a current OpenGL ES 3.0 / WebGL2 context. Fonts come from the assets:
  // "fonts/DejaVuSans.ttf" and "fonts/DejaVuSans-Bold.ttf" (ResourceStore::ReadFile).
  // Errors (a shader that does not compile, a font that cannot be read) go to `log`.
  Renderer(engine::ResourceStore& assets, engine::Log& log);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // Draws the engine's current scene into the bound framebuffer (widthPx × heightPx): clear to
  // the camera background, letterbox bars, the 3D view inside the canvas viewport, then the UI.
  void Draw(engine::Engine& engine, int widthPx, int heightPx);
  const FrameStats& LastFrame() const { return stats_; }

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  FrameStats stats_;
};

}  // namespace render
