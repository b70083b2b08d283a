/*
 * Draws a scene's figures from one static vertex buffer. The constructor does the gathering: it
 * groups the mesh renderers by figure, lets a FigureBatch build each one's triangles and atlas,
 * and notes where each layer lies in the buffer. Camera matrix, eye and viewport box are taken at
 * that moment too, so Draw replays the view as it was then and follows no later change of the
 * scene. Construction, drawing and destruction all need the GL context current.
 */
#include "bench/native/raw_gl_figures.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "render/shader_sources.h"

namespace bench {

namespace {

GLuint Shader(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::fprintf(stderr, "pw_bench: a floor shader does not compile\n");
    std::exit(1);
  }
  return shader;
}

// The uniforms are set once here, because their values stay with the program object; Draw only has
// to switch programs.
GLuint Program(const char* fragmentSource, const engine::Camera& camera) {
  GLuint program = glCreateProgram();
  GLuint vertex = Shader(GL_VERTEX_SHADER, render::MESH_VERTEX_SHADER);
  GLuint fragment = Shader(GL_FRAGMENT_SHADER, fragmentSource);
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // A shader that is still attached is only marked for deletion, so these two live until their
  // program goes.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE,
                     camera.ViewProjection().m);
  const engine::Vec3 eye = camera.GetTransform().Position();
  glUniform3f(glGetUniformLocation(program, "uEye"), eye.x, eye.y, eye.z);
  glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
  // The location is -1 in a program without this uniform, so one function serves both fragment
  // shaders.
  if (GLint cutoff = glGetUniformLocation(program, "uAlphaCutoff"); cutoff >= 0)
    glUniform1f(cutoff, 0.5f);
  glUseProgram(0);
  return program;
}

// The offset is read against the buffer bound to GL_ARRAY_BUFFER at the call, and the result is
// stored in the bound vertex array, so both must be bound first.
void Attribute(GLuint index, GLint size, GLenum type, GLboolean normalized, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, type, normalized, sizeof(render::MeshVertex),
                        reinterpret_cast<const void*>(offset));
}

// Each figure's faces in scene order, first and second layer apart, as the renderer groups them.
std::vector<render::FigureFaces> FacesOf(const engine::Scene& scene) {
  // The map sorts by pointer, which says nothing of the scene, so this list keeps the order in
  // which the figures first appear.
  std::vector<const engine::Object*> order;
  std::map<const engine::Object*, render::FigureFaces> faces;
  engine::LiveList<const engine::MeshRenderer> renderers;
  for (const engine::MeshRenderer* r : renderers.Of(scene)) {
    if (!r->enabled || !r->batch) continue;
    if (!faces.count(r->batch)) order.push_back(r->batch);
    render::FigureFaces& f = faces[r->batch];
    (r->material.cutout ? f.cutout : f.opaque).push_back(r);
  }
  std::vector<render::FigureFaces> list;
  for (const engine::Object* batch : order) list.push_back(faces[batch]);
  return list;
}

}  // namespace

RawGlFigures::RawGlFigures(const engine::Engine& engine, int widthPx, int heightPx)
    : width_(widthPx), height_(heightPx) {
  const engine::Scene& scene = *engine.CurrentScene();
  const engine::Camera& camera = *scene.MainCamera();
  background_ = camera.background;
  engine::Canvas canvas;
  canvas.SetScreenSize(widthPx, heightPx);
  engine::Rect v = canvas.Viewport();
  // The edges are rounded, not the sizes, and y is flipped because GL counts from the bottom. With
  // heightPx = 1280, v.y = 100.4 and v.h = 1000, y1 is 1100, so the box starts at 180 and is 1000
  // high.
  const int x0 = static_cast<int>(std::lround(v.x)), y1 = static_cast<int>(std::lround(v.y + v.h));
  box_[0] = x0;
  box_[1] = heightPx - y1;
  box_[2] = static_cast<int>(std::lround(v.x + v.w)) - x0;
  box_[3] = y1 - static_cast<int>(std::lround(v.y));

  std::vector<render::MeshVertex> vertices;
  render::FrameStats stats;
  for (const render::FigureFaces& faces : FacesOf(scene)) {
    auto& figure = figures_.emplace_back(std::make_unique<render::FigureBatch>());
    figure->Build(faces, stats);
    for (auto [layer, ranges] :
         {std::pair{&figure->Opaque(), &opaque_}, {&figure->Cutout(), &cutout_}}) {
      // The range starts at the buffer's present length, so it must be noted before the layer's
      // vertices are appended.
      ranges->push_back({figure->Texture(), static_cast<GLint>(vertices.size()),
                         static_cast<GLsizei>(layer->size())});
      vertices.insert(vertices.end(), layer->begin(), layer->end());
    }
  }
  opaqueProgram_ = Program(render::MESH_OPAQUE_FRAGMENT_SHADER, camera);
  cutoutProgram_ = Program(render::MESH_FRAGMENT_SHADER, camera);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(vertices[0])),
               vertices.data(), GL_STATIC_DRAW);
  Attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(render::MeshVertex, x));
  Attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(render::MeshVertex, u));
  // Normalized: a colour byte of 255 reaches the shader as 1.0, and 51 as 0.2.
  Attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(render::MeshVertex, r));
  Attribute(3, 1, GL_FLOAT, GL_FALSE, offsetof(render::MeshVertex, lift));
  glBindVertexArray(0);
}

// The atlas textures are not deleted here, as they belong to the batches in figures_.
RawGlFigures::~RawGlFigures() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(opaqueProgram_);
  glDeleteProgram(cutoutProgram_);
}

void RawGlFigures::Draw() const {
  glViewport(0, 0, width_, height_);
  glClearColor(background_.r, background_.g, background_.b, 1);
  // A depth clear does nothing while depth writes are off, so the mask comes before glClear.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(box_[0], box_[1], box_[2], box_[3]);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  for (auto [program, ranges] : {std::pair{opaqueProgram_, &opaque_}, {cutoutProgram_, &cutout_}}) {
    glUseProgram(program);
    for (const Range& r : *ranges) {
      glBindTexture(GL_TEXTURE_2D, r.texture);
      glDrawArrays(GL_TRIANGLES, r.first, r.count);
    }
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

}  // namespace bench
