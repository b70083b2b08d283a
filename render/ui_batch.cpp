// UiBatch: six vertices a quad (no index buffer to keep in step), at most one buffer upload a
// frame, none when the vertices are byte for byte the ones the buffer holds; a new run whenever
// the texture changes.
#include "render/ui_batch.h"

#include <algorithm>
#include <cstddef>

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

}  // namespace

UiBatch::UiBatch(engine::Log& log) : program_(UI_VERTEX_SHADER, UI_FRAGMENT_SHADER, "ui", log) {
  screenSize_ = program_.Uniform("uScreenSize");
  textureUnit_ = program_.Uniform("uTexture");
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
  vertices_.clear();
  runs_.clear();
}

void UiBatch::Add(GLuint texture, const PixelRect& rect, const QuadUv& uv, engine::Color color,
                  const QuadShape& shape) {
  if (rect.w <= 0 || rect.h <= 0) return;
  if (runs_.empty() || runs_.back().texture != texture)
    runs_.push_back({texture, static_cast<GLint>(vertices_.size()), 0});
  uint8_t r = Channel(color.r), g = Channel(color.g), b = Channel(color.b), a = Channel(color.a);
  auto corner = [&](float x, float y, float u, float v) {
    vertices_.push_back({x, y, u, v, r, g, b, a, x - shape.centreX, y - shape.centreY,
                         shape.halfWidth, shape.halfHeight, shape.radius, shape.band});
  };
  float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.w, y1 = rect.y + rect.h;
  corner(x0, y0, uv.u0, uv.vTop);
  corner(x1, y0, uv.u1, uv.vTop);
  corner(x1, y1, uv.u1, uv.vBottom);
  corner(x0, y0, uv.u0, uv.vTop);
  corner(x1, y1, uv.u1, uv.vBottom);
  corner(x0, y1, uv.u0, uv.vBottom);
  runs_.back().count += 6;
}

void UiBatch::Submit(int widthPx, int heightPx, FrameStats& stats) {
  if (runs_.empty() || !program_.Valid()) return;
  program_.Use();
  glUniform2f(screenSize_, static_cast<float>(widthPx), static_cast<float>(heightPx));
  glUniform1i(textureUnit_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  buffer_.Upload(vertices_, stats);
  for (const Run& run : runs_) {
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
}

}  // namespace render
