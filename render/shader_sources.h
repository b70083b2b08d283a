// The GLSL ES 3.00 text of the renderer's two programs; the same text runs on Mesa and WebGL2.
#pragma once

namespace render {

// Lit, textured triangles in world space; texels under uAlphaCutoff are not drawn.
extern const char* const MESH_VERTEX_SHADER;
extern const char* const MESH_FRAGMENT_SHADER;  // cut-out: discards texels under the cutoff
extern const char* const MESH_OPAQUE_FRAGMENT_SHADER;
extern const char* const MESH_PLAIN_FRAGMENT_SHADER;  // untextured: the vertex colour alone
// UI quads in framebuffer pixels, clipped to a rounded rectangle with an anti-aliased rim. The
// fragment text follows one of UI_FRAGMENT_LOOKS (its version line and what it leaves out),
// indexed by UiLook.
extern const char* const UI_VERTEX_SHADER;
extern const char* const UI_FRAGMENT_SHADER;
extern const char* const UI_FRAGMENT_LOOKS[4];

}  // namespace render
