// UiBatch: six vertices a quad (no index buffer to keep in step), at most one buffer upload a
// frame, none when the vertices are byte for byte the ones the buffer holds; runs and their lists
// kept from frame to frame, so a UI drawn again allocates nothing.
#include "render/ui_batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "render/shader_sources.h"

namespace render {

namespace {

uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

template <class V>
void Attribute(GLuint index, GLint size, GLenum type, GLboolean normalized, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, type, normalized, sizeof(V),
                        reinterpret_cast<const void*>(offset));
}

// The distance from the shape's near edge to the first pixel centre inside [low, high), and from
// the last one to its far edge, along one axis.
bool Inside(float low, float high, float centre, float half, float margin) {
  const float first = std::ceil(low - 0.5f) + 0.5f, last = std::floor(high - 0.5f) + 0.5f;
  return first - (centre - half) >= margin && (centre + half) - last >= margin;
}

bool Whole(float v) { return v == std::floor(v); }

// Whether two quads can cover one pixel; quads that only touch cannot.
bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

constexpr const char* LOOK_NAMES[] = {"ui (plain)", "ui (plain, shaped)", "ui (textured)",
                                      "ui (textured, shaped)"};

}  // namespace

bool ShapeCutsNothing(const PixelRect& rect, const QuadShape& shape) {
  if (shape.radius > 0 || shape.band > 0) return false;
  const bool whole =
      Whole(rect.x) && Whole(rect.y) && Whole(rect.x + rect.w) && Whole(rect.y + rect.h) &&
      Whole(shape.centreX - shape.halfWidth) && Whole(shape.centreY - shape.halfHeight) &&
      Whole(shape.centreX + shape.halfWidth) && Whole(shape.centreY + shape.halfHeight);
  const float margin = whole ? 0.5f : 1.f;
  return Inside(rect.x, rect.x + rect.w, shape.centreX, shape.halfWidth, margin) &&
         Inside(rect.y, rect.y + rect.h, shape.centreY, shape.halfHeight, margin);
}

UiBatch::UiBatch(engine::Log& log, GLuint white) : log_(log), white_(white) {
  Compile(UiLook::TEXTURED_SHAPED);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  Attribute<Vertex>(0, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, x));
  Attribute<Vertex>(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, u));
  Attribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, r));
  Attribute<Vertex>(3, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, localX));
  Attribute<Vertex>(4, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, halfWidth));
  glBindVertexArray(0);
}

UiBatch::~UiBatch() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void UiBatch::Clear() {
  for (size_t i = 0; i < used_; ++i) {
    runs_[i].vertices.clear();
    runs_[i].rects.clear();
  }
  used_ = 0;
}

UiBatch::Run& UiBatch::RunFor(GLuint texture, UiLook look, const PixelRect& rect) {
  for (size_t i = used_; i-- > 0;) {
    Run& run = runs_[i];
    if (run.texture == texture && run.look == look) return run;
    if (Overlap(run.box, rect) &&
        std::any_of(run.rects.begin(), run.rects.end(),
                    [&](const PixelRect& other) { return Overlap(other, rect); }))
      break;
  }
  if (used_ == runs_.size()) runs_.emplace_back();
  Run& run = runs_[used_++];
  run.texture = texture;
  run.look = look;
  run.box = rect;
  return run;
}

void UiBatch::Add(GLuint texture, const PixelRect& rect, const QuadUv& uv, engine::Color color,
                  const QuadShape& shape) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const auto look =
      static_cast<UiLook>((texture != white_ ? int(UiLook::TEXTURED) : 0) +
                          (ShapeCutsNothing(rect, shape) ? 0 : int(UiLook::PLAIN_SHAPED)));
  Run& run = RunFor(texture, Ready(look) ? look : UiLook::TEXTURED_SHAPED, rect);
  run.rects.push_back(rect);
  const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.w, y1 = rect.y + rect.h;
  run.box.w = std::max(run.box.x + run.box.w, x1);
  run.box.h = std::max(run.box.y + run.box.h, y1);
  run.box.x = std::min(run.box.x, x0);
  run.box.y = std::min(run.box.y, y0);
  run.box.w -= run.box.x;
  run.box.h -= run.box.y;
  uint8_t r = Channel(color.r), g = Channel(color.g), b = Channel(color.b), a = Channel(color.a);
  auto corner = [&](float x, float y, float u, float v) {
    run.vertices.push_back({x, y, u, v, r, g, b, a, x - shape.centreX, y - shape.centreY,
                            shape.halfWidth, shape.halfHeight, shape.radius, shape.band});
  };
  corner(x0, y0, uv.u0, uv.vTop);
  corner(x1, y0, uv.u1, uv.vTop);
  corner(x1, y1, uv.u1, uv.vBottom);
  corner(x0, y0, uv.u0, uv.vTop);
  corner(x1, y1, uv.u1, uv.vBottom);
  corner(x0, y1, uv.u0, uv.vBottom);
}

bool UiBatch::Ready(UiLook look) const {
  const Look& l = looks_[static_cast<int>(look)];
  return l.program && l.program->Valid();
}

void UiBatch::Compile(UiLook look) {
  Look& l = looks_[static_cast<int>(look)];
  const std::string fragment =
      std::string(UI_FRAGMENT_LOOKS[static_cast<int>(look)]) + UI_FRAGMENT_SHADER;
  l.program = std::make_unique<GlProgram>(UI_VERTEX_SHADER, fragment.c_str(),
                                          LOOK_NAMES[static_cast<int>(look)], log_);
  l.screenSize = l.program->Uniform("uScreenSize");
  l.textureUnit = l.program->Uniform("uTexture");
}

void UiBatch::Submit(int widthPx, int heightPx, FrameStats& stats) {
  if (used_ == 0) return;
  vertices_.clear();
  for (size_t i = 0; i < used_; ++i)
    vertices_.insert(vertices_.end(), runs_[i].vertices.begin(), runs_[i].vertices.end());
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  buffer_.Upload(vertices_, stats);
  const Look* used = nullptr;
  GLint first = 0;
  for (size_t i = 0; i < used_; ++i) {
    const Run& run = runs_[i];
    const auto count = static_cast<GLsizei>(run.vertices.size());
    first += count;
    const Look& look = looks_[static_cast<int>(run.look)];
    if (!look.program->Valid()) continue;
    if (&look != used) {
      look.program->Use();
      glUniform2f(look.screenSize, static_cast<float>(widthPx), static_cast<float>(heightPx));
      glUniform1i(look.textureUnit, 0);
      used = &look;
    }
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, first - count, count);
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
  // One leaner look a frame once the first is drawn (the quads of a look not yet made are drawn
  // with the whole shader, the same pixels), so the first frame waits for one shader alone.
  for (UiLook look : {UiLook::PLAIN, UiLook::PLAIN_SHAPED, UiLook::TEXTURED}) {
    if (looks_[static_cast<int>(look)].program) continue;
    if (drawn_) Compile(look);
    break;
  }
  drawn_ = true;
}

}  // namespace render
