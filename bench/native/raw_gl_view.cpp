/*
 * Draws a scene's whole 3D view, figures and loose meshes alike, from one static vertex buffer.
 * The constructor sorts the enabled renderers into figures and loose meshes, turns both into
 * triangles, and has Add append them to vertices_ and record a Range with the state each draw
 * needs. The buffer is uploaded only after the last Add, and Draw then walks the opaque ranges and
 * the cut-out ones. Camera, eye and viewport box are fixed at construction, and the GL context
 * must be current from then until destruction.
 */
#include "bench/native/raw_gl_view.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "render/mesh_geometry.h"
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

// Gives back a linked program with its uniforms already set. They belong to the program object and
// survive glUseProgram(0), so Draw sets none.
GLuint Program(const char* fragmentSource, const engine::Camera& camera) {
  GLuint program = glCreateProgram();
  GLuint vertex = Shader(GL_VERTEX_SHADER, render::MESH_VERTEX_SHADER);
  GLuint fragment = Shader(GL_FRAGMENT_SHADER, fragmentSource);
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE,
                     camera.ViewProjection().m);
  const engine::Vec3 eye = camera.GetTransform().Position();
  glUniform3f(glGetUniformLocation(program, "uEye"), eye.x, eye.y, eye.z);
  // Texture unit 0, the one Draw makes active before it binds each range's texture.
  glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
  if (GLint cutoff = glGetUniformLocation(program, "uAlphaCutoff"); cutoff >= 0)
    glUniform1f(cutoff, 0.5f);
  glUseProgram(0);
  return program;
}

// Records the attribute in the bound vertex array and ties it to the bound GL_ARRAY_BUFFER, so the
// constructor binds both before the first call.
void Attribute(GLuint index, GLint size, GLenum type, GLboolean normalized, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, type, normalized, sizeof(render::MeshVertex),
                        reinterpret_cast<const void*>(offset));
}

// Each figure's faces in scene order, first and second layer apart, as the renderer groups them,
// and the meshes that belong to no figure.
struct SceneMeshes {
  std::vector<render::FigureFaces> figures;
  // Borrowed from the scene and used only while the constructor runs.
  std::vector<const engine::MeshRenderer*> loose;
};

SceneMeshes MeshesOf(const engine::Scene& scene) {
  // Figures in order of first appearance; walking the map instead would order them by address.
  std::vector<const engine::Object*> order;
  std::map<const engine::Object*, render::FigureFaces> faces;
  SceneMeshes meshes;
  engine::LiveList<const engine::MeshRenderer> renderers;
  for (const engine::MeshRenderer* r : renderers.Of(scene)) {
    if (!r->enabled) continue;
    // A renderer without a batch is kept whatever its material; the constructor picks its layer
    // later.
    if (!r->batch) {
      meshes.loose.push_back(r);
      continue;
    }
    if (!faces.count(r->batch)) order.push_back(r->batch);
    render::FigureFaces& f = faces[r->batch];
    (r->material.cutout ? f.cutout : f.opaque).push_back(r);
  }
  for (const engine::Object* batch : order) meshes.figures.push_back(faces[batch]);
  return meshes;
}

// The caller owns the texture returned. The binding is reset to 0 at the end, so no later call
// changes this texture by accident.
GLuint TextureOf(const engine::Texture& image) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image.Pixels().data());
  // The default minifying filter expects mipmaps; with the single level uploaded here the texture
  // would be incomplete, so the filter must be set.
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

}  // namespace

// Appends one draw's triangles to the shared vertex list and its Range to `to`. An empty layer
// adds nothing, so a figure without cut-out faces costs no draw call.
void RawGlView::Add(std::vector<Range>& to, GLuint program, GLuint texture, bool closed,
                    const std::vector<render::MeshVertex>& triangles) {
  if (triangles.empty()) return;
  // `first` is the list's length before the insert below: after 36 vertices the next range starts
  // at 36.
  to.push_back({program, texture, closed, static_cast<GLint>(vertices_.size()),
                static_cast<GLsizei>(triangles.size())});
  vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

RawGlView::RawGlView(const engine::Engine& engine, int widthPx, int heightPx)
    : width_(widthPx), height_(heightPx) {
  const engine::Scene& scene = *engine.CurrentScene();
  const engine::Camera& camera = *scene.MainCamera();
  background_ = camera.background;
  engine::Canvas canvas;
  canvas.SetScreenSize(widthPx, heightPx);
  engine::Rect v = canvas.Viewport();
  // Both edges are rounded and the size is their difference, so the box ends on the rounded edge:
  // x = 10.4 and w = 20.2 give edges 10 and 31 and a width of 21. The y axis is flipped for GL's
  // bottom-left origin.
  const int x0 = static_cast<int>(std::lround(v.x)), y1 = static_cast<int>(std::lround(v.y + v.h));
  box_[0] = x0;
  box_[1] = heightPx - y1;
  box_[2] = static_cast<int>(std::lround(v.x + v.w)) - x0;
  box_[3] = y1 - static_cast<int>(std::lround(v.y));

  opaqueProgram_ = Program(render::MESH_OPAQUE_FRAGMENT_SHADER, camera);
  cutoutProgram_ = Program(render::MESH_FRAGMENT_SHADER, camera);
  plainProgram_ = Program(render::MESH_PLAIN_FRAGMENT_SHADER, camera);
  const SceneMeshes meshes = MeshesOf(scene);
  render::FrameStats stats;
  for (const render::FigureFaces& faces : meshes.figures) {
    auto& figure = figures_.emplace_back(std::make_unique<render::FigureBatch>());
    figure->Build(faces, stats);
    Add(opaque_, opaqueProgram_, figure->Texture(), true, figure->Opaque());
    Add(cutout_, cutoutProgram_, figure->Texture(), true, figure->Cutout());
  }
  std::vector<render::MeshVertex> triangles;
  for (const engine::MeshRenderer* r : meshes.loose) {
    // Only a cube counts as closed and has its back faces culled; other meshes are drawn from both
    // sides.
    const bool cube = r->mesh == engine::Mesh::Cube;
    triangles.clear();
    render::AppendMesh(triangles, cube, r->GetTransform().LocalToWorld(), render::UvRect{},
                       r->material.color, r->material.depthLift);
    // Without an image the mesh takes the plain program and no texture, and goes with the opaque
    // ranges even if its material is marked cutout.
    if (!r->material.mainTexture) {
      Add(opaque_, plainProgram_, 0, cube, triangles);
      continue;
    }
    // One texture is made per renderer, even if two share an image; textures_ keeps the names for
    // the destructor.
    const GLuint texture = textures_.emplace_back(TextureOf(*r->material.mainTexture));
    Add(r->material.cutout ? cutout_ : opaque_,
        r->material.cutout ? cutoutProgram_ : opaqueProgram_, texture, cube, triangles);
  }

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(vertices_[0])),
               vertices_.data(), GL_STATIC_DRAW);
  Attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(render::MeshVertex, x));
  Attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(render::MeshVertex, u));
  Attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(render::MeshVertex, r));
  Attribute(3, 1, GL_FLOAT, GL_FALSE, offsetof(render::MeshVertex, lift));
  glBindVertexArray(0);
}

RawGlView::~RawGlView() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
  for (GLuint program : {opaqueProgram_, cutoutProgram_, plainProgram_}) glDeleteProgram(program);
}

void RawGlView::Draw() const {
  glViewport(0, 0, width_, height_);
  glClearColor(background_.r, background_.g, background_.b, 1);
  // glClear obeys the depth mask, so writes must be on before it or the old depths would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(box_[0], box_[1], box_[2], box_[3]);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  // Opaque first, so the depth test rejects the cut-out texels they hide before shading them.
  for (const std::vector<Range>* ranges : {&opaque_, &cutout_})
    for (const Range& r : *ranges) {
      // The program is chosen per range because the opaque list mixes figures, textured meshes and
      // plain ones; culling varies within a list too.
      glUseProgram(r.program);
      glBindTexture(GL_TEXTURE_2D, r.texture);
      if (r.closed)
        glEnable(GL_CULL_FACE);
      else
        glDisable(GL_CULL_FACE);
      glDrawArrays(GL_TRIANGLES, r.first, r.count);
    }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

}  // namespace bench
