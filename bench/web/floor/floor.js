// The floor: the least a WebGL2 page needs to show six skinned figures. One context, one static
// vertex buffer for all figures and both layers, one atlas texture with a 64-pixel slot per
// figure, one draw call, and a 1-pixel read-back that waits for the frame. What ours does beyond
// this is what its ratios measure.
import { FigureVertices, FLOATS_PER_VERTEX, KIND_MIRRORED_LIMB, KIND_OVERLAY, KIND_HEAD_OVERLAY }
  from './figure_mesh.js';
import { Layout, Prefetch, SkinBlob, TimedFrames, TURN_PER_FRAME, WaitForFrame, QUERY }
  from '../pages/bench_page.js';

const VERTEX_SHADER = `#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLegacyUv;
layout(location = 3) in vec3 aFigureShadeKind;
uniform mat4 uProjection;
uniform float uDistance;
uniform vec2 uCellScale;
uniform vec2 uCellOffset[FIGURES];
uniform float uYaw[FIGURES];
uniform float uLegacy[FIGURES];
out vec2 vUv;
out float vShade;
out float vOverlay;
void main() {
  int figure = int(aFigureShadeKind.x);
  float kind = aFigureShadeKind.z;
  bool legacy = uLegacy[figure] > 0.5;
  if (legacy && kind == ${KIND_OVERLAY}.0) { gl_Position = vec4(2.0, 2.0, 2.0, 1.0); return; }
  vec2 uv = legacy && kind == ${KIND_MIRRORED_LIMB}.0 ? aLegacyUv : aUv;
  vUv = vec2((float(figure) * 64.0 + uv.x) / (64.0 * float(FIGURES)), uv.y / 64.0);
  vShade = aFigureShadeKind.y;
  vOverlay = kind == ${KIND_OVERLAY}.0 || kind == ${KIND_HEAD_OVERLAY}.0 ? 1.0 : 0.0;
  vec3 p = aPosition - vec3(0.0, 16.0, 0.0);
  float c = cos(uYaw[figure]), s = sin(uYaw[figure]);
  p = vec3(c * p.x + s * p.z, p.y, -s * p.x + c * p.z - uDistance);
  vec4 clip = uProjection * vec4(p, 1.0);
  clip.xy = clip.xy * uCellScale + uCellOffset[figure] * clip.w;
  gl_Position = clip;
}`;

const FRAGMENT_SHADER = `#version 300 es
precision mediump float;
uniform sampler2D uAtlas;
in vec2 vUv;
in float vShade;
in float vOverlay;
out vec4 color;
void main() {
  vec4 texel = texture(uAtlas, vUv);
  if (vOverlay > 0.5 && texel.a < 0.5) discard;
  color = vec4(texel.rgb * vShade, 1.0);
}`;

const FIELD_OF_VIEW = 30 * Math.PI / 180;

function Compile(gl, type, source) {
  const shader = gl.createShader(type);
  gl.shaderSource(shader, source);
  gl.compileShader(shader);
  if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS))
    throw new Error(`floor shader: ${gl.getShaderInfoLog(shader)}`);
  return shader;
}

function Program(gl, figures) {
  const define = (s) => s.replace('\n', `\n#define FIGURES ${figures}\n`);
  const program = gl.createProgram();
  gl.attachShader(program, Compile(gl, gl.VERTEX_SHADER, define(VERTEX_SHADER)));
  gl.attachShader(program, Compile(gl, gl.FRAGMENT_SHADER, define(FRAGMENT_SHADER)));
  gl.linkProgram(program);
  if (!gl.getProgramParameter(program, gl.LINK_STATUS))
    throw new Error(`floor program: ${gl.getProgramInfoLog(program)}`);
  return program;
}

function Perspective(aspect) {
  const f = 1 / Math.tan(FIELD_OF_VIEW / 2), near = 1, far = 400;
  return new Float32Array([f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (far + near) / (near - far), -1,
                           0, 0, 2 * far * near / (near - far), 0]);
}

class Floor {
  constructor(canvas, layout) {
    this.figures = layout.n;
    const gl = canvas.getContext('webgl2', { antialias: false, alpha: false, depth: true });
    if (!gl) throw new Error('floor: this browser gives no WebGL2 context');
    this.gl = gl;
    const program = Program(gl, this.figures);
    gl.useProgram(program);
    const at = (name) => gl.getUniformLocation(program, name);

    const vertices = FigureVertices(this.figures);
    this.vertexCount = vertices.length / FLOATS_PER_VERTEX;
    gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
    gl.bufferData(gl.ARRAY_BUFFER, vertices, gl.STATIC_DRAW);
    const stride = FLOATS_PER_VERTEX * 4;
    [[0, 3, 0], [1, 2, 3], [2, 2, 5], [3, 3, 7]].forEach(([location, size, offset]) => {
      gl.enableVertexAttribArray(location);
      gl.vertexAttribPointer(location, size, gl.FLOAT, false, stride, offset * 4);
    });

    gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
    gl.texStorage2D(gl.TEXTURE_2D, 1, gl.RGBA8, 64 * this.figures, 64);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
    gl.uniform1i(at('uAtlas'), 0);

    const rows = Math.ceil(this.figures / layout.cols);
    const cellAspect = (canvas.width / layout.cols) / (canvas.height / rows);
    gl.uniformMatrix4fv(at('uProjection'), false, Perspective(cellAspect));
    gl.uniform1f(at('uDistance'), 19 / Math.tan(FIELD_OF_VIEW / 2) * Math.max(1, 0.6 / cellAspect));
    gl.uniform2f(at('uCellScale'), 1 / layout.cols, 1 / rows);
    const offsets = [];
    for (let f = 0; f < this.figures; f++)
      offsets.push(-1 + (2 * (f % layout.cols) + 1) / layout.cols, 1 - (2 * Math.floor(f / layout.cols) + 1) / rows);
    gl.uniform2fv(at('uCellOffset'), offsets);
    this.yaw = new Float32Array(this.figures).fill(0.5);
    this.yawAt = at('uYaw');
    this.legacy = new Float32Array(this.figures);
    this.legacyAt = at('uLegacy');

    gl.enable(gl.DEPTH_TEST);
    // Back faces culled, as ours culls its closed shapes (the same pixels: a cuboid's inner sides
    // are hidden); the mesh lists each face's corners clockwise as seen from outside.
    gl.enable(gl.CULL_FACE);
    gl.frontFace(gl.CW);
    gl.clearColor(0.55, 0.76, 0.93, 1);
    gl.viewport(0, 0, canvas.width, canvas.height);
  }

  Draw() {
    const gl = this.gl;
    gl.uniform1fv(this.yawAt, this.yaw);
    gl.uniform1fv(this.legacyAt, this.legacy);
    gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
    gl.drawArrays(gl.TRIANGLES, 0, this.vertexCount);
    WaitForFrame(gl);
  }

  // Six new skins, from their PNG bytes to the end of the drawn frame, in milliseconds.
  async PageChange(ids) {
    const blobs = ids.map(SkinBlob);
    const start = performance.now();
    const images = await Promise.all(blobs.map((blob) =>
      createImageBitmap(blob, { premultiplyAlpha: 'none', colorSpaceConversion: 'none' })));
    const gl = this.gl;
    images.forEach((image, f) => {
      gl.texSubImage2D(gl.TEXTURE_2D, 0, f * 64, 0, image.width, image.height, gl.RGBA, gl.UNSIGNED_BYTE, image);
      this.legacy[f] = image.height === 32 ? 1 : 0;
      image.close();
    });
    this.Draw();
    return performance.now() - start;
  }

  // `count` animation frames in which the first figure turns; each one's milliseconds from the
  // start of its animation frame to the end of its drawing.
  TurnFrames(count) {
    return TimedFrames(count, () => {
      this.yaw[0] += TURN_PER_FRAME;
      this.Draw();
    });
  }
}

async function Start() {
  const layout = Layout();
  const canvas = document.createElement('canvas');
  canvas.style.width = `${layout.w}px`;
  canvas.style.height = `${layout.h}px`;
  canvas.width = Math.round(layout.w * devicePixelRatio);
  canvas.height = Math.round(layout.h * devicePixelRatio);
  document.body.append(canvas);
  const floor = new Floor(canvas, layout);
  const ids = (QUERY.get('ids') || '0,1,2,3,4,5').split(',').map(Number).slice(0, layout.n);
  await Prefetch(ids);
  await floor.PageChange(ids);
  return {
    prefetch: Prefetch,
    pageChange: (pageIds) => floor.PageChange(pageIds),
    turnFrames: (count) => floor.TurnFrames(count),
    pixels: [canvas.width, canvas.height],
  };
}

window.bench = Start();
