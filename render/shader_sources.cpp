// Mesh and UI shaders. Fragment precision is highp because the UI's distances are in pixels,
// which mediump cannot hold to a fraction on a large screen.
#include "render/shader_sources.h"

namespace render {

const char* const MESH_VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;  // material colour times the face's light
layout(location = 3) in float aLift;  // world units towards the eye, along the line of sight
uniform mat4 uViewProjection;
uniform vec3 uEye;
out vec2 vUv;
flat out vec4 vColor;  // one colour a face: nothing to interpolate
void main() {
  vUv = aUv;
  vColor = aColor;
  vec3 toEye = uEye - aPosition;
  vec3 lifted = aPosition + toEye * (aLift / max(length(toEye), 1e-6));
  gl_Position = uViewProjection * vec4(lifted, 1.0);
}
)";

const char* const MESH_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform float uAlphaCutoff;
in vec2 vUv;
flat in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  if (texel.a < uAlphaCutoff) discard;
  fragColor = vec4(texel.rgb * vColor.rgb, 1.0);
}
)";

const char* const MESH_OPAQUE_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
flat in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(texture(uTexture, vUv).rgb * vColor.rgb, 1.0);
}
)";

const char* const MESH_PLAIN_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
in vec2 vUv;
flat in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor.rgb, 1.0);
}
)";

const char* const UI_VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 aPosition;  // framebuffer pixels, top-left origin
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;  // pixels from the centre of the widget's rect
// Half width, half height, corner radius, and the band drawn inside the rim (0: all of it), in
// pixels.
layout(location = 4) in vec4 aShape;
uniform vec2 uScreenSize;
out vec2 vUv;
flat out vec4 vColor;
out vec2 vLocal;
flat out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  vec2 ndc = vec2(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0);
  gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

// Compiled four ways (UI_FRAGMENT_LOOKS): with or without the texture (a plain quad samples
// the white texel, which changes nothing), and with or without the rounded clip (a quad well
// inside its shape's box is never cut). llvmpipe spends its fragment work on every covered
// pixel, and most of the UI is plain panels.
const char* const UI_FRAGMENT_SHADER = R"(
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
flat in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;
out vec4 fragColor;
float RoundedBoxDistance(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
void main() {
#if TEXTURED
  vec4 colour = vColor * texture(uTexture, vUv);
#else
  vec4 colour = vColor;
#endif
#if SHAPED
  float rim = RoundedBoxDistance(vLocal, vShape.xy, vShape.z);
  colour.a *= clamp(0.5 - rim, 0.0, 1.0);
  if (vShape.w > 0.0) colour.a *= clamp(0.5 + rim + vShape.w, 0.0, 1.0);
#endif
  if (colour.a <= 0.0) discard;
  fragColor = colour;
}
)";

const char* const UI_FRAGMENT_LOOKS[4] = {
    "#version 300 es\n#define TEXTURED 0\n#define SHAPED 0\n",
    "#version 300 es\n#define TEXTURED 0\n#define SHAPED 1\n",
    "#version 300 es\n#define TEXTURED 1\n#define SHAPED 0\n",
    "#version 300 es\n#define TEXTURED 1\n#define SHAPED 1\n",
};

}  // namespace render
