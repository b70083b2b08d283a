// MeshPass:
// - gathers renderers in tree order, by batch (the figure's body object) or loose
// - one FigureBatch per batch object; forgotten when its images are gone or it sat idle
// - all triangles of the frame in one buffer, uploaded when they differ from what it holds, then
//   one draw per (texture, layer)
// - opaque draws ignore texel alpha; cut-out draws discard texels under half alpha; draws of
//   the white image take the vertex colour alone, which is what either would give
// - loose shapes drawn nearest first, so the depth test hides what lies behind before shading
// - back faces culled on closed shapes: both layers' cuboids and cube meshes. The second layer's
//   inner sides would show only in the thin gap between the layers, as dashes at the edges
//   (the neck, the shoulders) that flicker while the figure turns; through its transparent
//   texels the first layer shows, as it lies inside
// - a face's depth lift moves each vertex towards the eye along its line of sight, in the vertex
//   shader: the depth changes, the place on screen does not
#include "render/mesh_pass.h"

#include <cstddef>
#include <optional>

#include "engine/object.h"
#include "render/shader_sources.h"

namespace render {

namespace {

constexpr float CUTOUT_CUTOFF = 0.5f;
constexpr uint64_t IDLE_FRAMES = 600;

void VertexAttribute(GLuint index, GLint size, GLenum type, GLboolean normalized, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, type, normalized, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offset));
}

// Loose shapes by the distance of their centres from the eye, the nearest first (insertion: a
// handful of them, in a stable order, with no allocation). The world's blocks cover most of the
// screen, one behind another; drawn front to back, the depth test turns away the hidden ones'
// pixels before they are shaded and written.
void NearestFirst(std::vector<const engine::MeshRenderer*>& renderers, engine::Vec3 eye) {
  const auto distance = [&](const engine::MeshRenderer* r) {
    const engine::Vec3 d = r->GetTransform().Position() - eye;
    return d.x * d.x + d.y * d.y + d.z * d.z;
  };
  for (size_t i = 1; i < renderers.size(); ++i) {
    const engine::MeshRenderer* r = renderers[i];
    const float key = distance(r);
    size_t j = i;
    for (; j > 0 && distance(renderers[j - 1]) > key; --j) renderers[j] = renderers[j - 1];
    renderers[j] = r;
  }
}

}  // namespace

MeshPass::Shading::Shading(const char* fragmentSource, const char* name, engine::Log& log)
    : program(MESH_VERTEX_SHADER, fragmentSource, name, log) {
  viewProjection = program.Uniform("uViewProjection");
  eye = program.Uniform("uEye");
  textureUnit = program.Uniform("uTexture");
}

MeshPass::MeshPass(engine::Log& log)
    : opaqueShading_(MESH_OPAQUE_FRAGMENT_SHADER, "mesh (opaque)", log),
      cutoutShading_(MESH_FRAGMENT_SHADER, "mesh (cut-out)", log),
      plainShading_(MESH_PLAIN_FRAGMENT_SHADER, "mesh (plain)", log) {
  if (cutoutShading_.program.Valid()) {
    cutoutShading_.program.Use();
    glUniform1f(cutoutShading_.program.Uniform("uAlphaCutoff"), CUTOUT_CUTOFF);
    glUseProgram(0);
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  VertexAttribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, x));
  VertexAttribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, u));
  VertexAttribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(MeshVertex, r));
  VertexAttribute(3, 1, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, lift));
  glBindVertexArray(0);
}

MeshPass::~MeshPass() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void MeshPass::Draw(const engine::Scene& scene, const engine::Camera& camera,
                    TextureCache& textures, GLuint white, FrameStats& stats) {
  ++frame_;
  white_ = white;
  vertices_.clear();
  draws_.clear();
  Collect(scene);
  NearestFirst(loose_, camera.GetTransform().Position());
  BuildFigures(stats);
  BuildLoose(textures, white, stats);
  Submit(camera, stats);
  ForgetIdleFigures();
}

void MeshPass::Collect(const engine::Scene& scene) {
  batchOrder_.clear();
  for (auto& [batch, faces] : batchFaces_) {
    faces.opaque.clear();
    faces.cutout.clear();
  }
  loose_.clear();
  const engine::Object* lastBatch = nullptr;
  FigureFaces* faces = nullptr;
  for (const engine::MeshRenderer* r : renderers_.Of(scene)) {
    if (!r->enabled) continue;
    if (!r->batch) {
      loose_.push_back(r);
      continue;
    }
    if (r->batch != lastBatch) {  // a figure's faces come one after the other
      lastBatch = r->batch;
      faces = &batchFaces_[r->batch];
      if (faces->opaque.empty() && faces->cutout.empty()) batchOrder_.push_back(r->batch);
    }
    (r->material.cutout ? faces->cutout : faces->opaque).push_back(r);
  }
}

void MeshPass::BuildFigures(FrameStats& stats) {
  for (const engine::Object* batch : batchOrder_) {
    FigureBatch& figure = figures_[batch];
    figure.lastUsed = frame_;
    figure.Build(batchFaces_[batch], stats);
    AddDraw({figure.Texture(), false, true, true, 0, 0}, figure.Opaque());
    AddDraw({figure.Texture(), true, true, true, 0, 0}, figure.Cutout());
    ++stats.figures;
  }
}

void MeshPass::BuildLoose(TextureCache& textures, GLuint white, FrameStats& stats) {
  for (LooseGroup& g : looseGroups_) g.vertices.clear();
  for (const engine::MeshRenderer* r : loose_) {
    const auto& image = r->material.mainTexture;
    GLuint texture = image ? textures.Get(image, stats) : white;
    const bool cube = r->mesh == engine::Mesh::Cube;
    LooseGroup* group = nullptr;
    for (LooseGroup& g : looseGroups_)
      if (g.texture == texture && g.cutout == r->material.cutout && g.closed == cube) group = &g;
    if (!group)
      group = &looseGroups_.emplace_back(LooseGroup{texture, r->material.cutout, cube, {}});
    AppendMesh(group->vertices, cube, r->GetTransform().LocalToWorld(), UvRect{}, r->material.color,
               r->material.depthLift);
  }
  for (const LooseGroup& g : looseGroups_)
    AddDraw({g.texture, g.cutout, false, g.closed, 0, 0}, g.vertices);
  std::erase_if(looseGroups_, [](const LooseGroup& g) { return g.vertices.empty(); });
}

void MeshPass::AddDraw(const DrawCall& draw, const std::vector<MeshVertex>& vertices) {
  if (vertices.empty()) return;
  DrawCall& added = draws_.emplace_back(draw);
  added.first = static_cast<GLint>(vertices_.size());
  added.count = static_cast<GLsizei>(vertices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void MeshPass::Submit(const engine::Camera& camera, FrameStats& stats) {
  const auto shadings = {&opaqueShading_, &cutoutShading_, &plainShading_};
  if (draws_.empty()) return;
  for (const Shading* s : shadings)
    if (!s->program.Valid()) return;
  const engine::Mat4 viewProjection = camera.ViewProjection();
  const engine::Vec3 eye = camera.GetTransform().Position();
  for (const Shading* s : shadings) {
    s->program.Use();
    glUniformMatrix4fv(s->viewProjection, 1, GL_FALSE, viewProjection.m);
    glUniform3f(s->eye, eye.x, eye.y, eye.z);
    glUniform1i(s->textureUnit, 0);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  buffer_.Upload(vertices_, stats);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  // Each GL call is a trip through the browser's checks: state is set only where it changes.
  const Shading* used = nullptr;
  std::optional<bool> culling;
  // Opaque draws first: with no blending the order changes no pixel, and the cut-out faces
  // hidden behind them are then rejected by the depth test before they are shaded.
  for (const bool cutout : {false, true})
    for (const DrawCall& d : draws_)
      if (d.cutout == cutout) SubmitDraw(d, used, culling, stats);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

void MeshPass::SubmitDraw(const DrawCall& d, const Shading*& used, std::optional<bool>& culling,
                          FrameStats& stats) {
  glBindTexture(GL_TEXTURE_2D, d.texture);
  if (const Shading* s = &ShadingOf(d); s != used) {
    s->program.Use();
    used = s;
  }
  if (culling != d.closed) {
    if (d.closed)
      glEnable(GL_CULL_FACE);
    else
      glDisable(GL_CULL_FACE);
    culling = d.closed;
  }
  glDrawArrays(GL_TRIANGLES, d.first, d.count);
  ++stats.drawCalls;
  if (d.figure) ++stats.figureDrawCalls;
}

const MeshPass::Shading& MeshPass::ShadingOf(const DrawCall& draw) const {
  if (draw.texture == white_) return plainShading_;  // white texels keep the colour, opaque
  return draw.cutout ? cutoutShading_ : opaqueShading_;
}

void MeshPass::ForgetIdleFigures() {
  std::erase_if(figures_, [&](const auto& entry) {
    return entry.second.Expired() || frame_ - entry.second.lastUsed > IDLE_FRAMES;
  });
  std::erase_if(batchFaces_, [&](const auto& entry) { return !figures_.count(entry.first); });
}

}  // namespace render
