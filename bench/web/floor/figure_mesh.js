// The vertices of six player figures, both layers, for one static buffer and one draw call.
// Sizes, skin rectangles and the legacy widening follow the game's skin layout; each vertex carries
// what the vertex shader needs to place it and to read a 64×32 skin in the same slot.

const PARTS = [
  // name, size [w, h, d], centre [x, y, z] above the feet, first and second layer origins (u, v)
  { size: [8, 8, 8], centre: [0, 28, 0], base: [0, 0], overlay: [32, 0], inflate: 0.5 },
  { size: [8, 12, 4], centre: [0, 18, 0], base: [16, 16], overlay: [16, 32], inflate: 0.25 },
  { size: [4, 12, 4], centre: [-6, 18, 0], base: [40, 16], overlay: [40, 32], inflate: 0.25 },
  { size: [4, 12, 4], centre: [6, 18, 0], base: [32, 48], overlay: [48, 48], inflate: 0.25 },
  { size: [4, 12, 4], centre: [-2, 6, 0], base: [0, 16], overlay: [0, 32], inflate: 0.25 },
  { size: [4, 12, 4], centre: [2, 6, 0], base: [16, 48], overlay: [0, 48], inflate: 0.25 },
];
const RIGHT_ARM = 2, LEFT_ARM = 3, RIGHT_LEG = 4, LEFT_LEG = 5;
// A 64×32 skin has no left limbs: they are the right ones seen in a mirror.
const MIRROR_OF = { [LEFT_ARM]: RIGHT_ARM, [LEFT_LEG]: RIGHT_LEG };

// What the shader does with a vertex of a legacy skin.
export const KIND_BASE = 0, KIND_HEAD_OVERLAY = 1, KIND_OVERLAY = 2, KIND_MIRRORED_LIMB = 3;
export const FLOATS_PER_VERTEX = 10;  // position 3, uv 2, legacy uv 2, figure, shade, kind

// Corners of a cuboid's six faces, as offsets from its centre in units of its half sizes, with the
// skin rectangle each face reads (top-left origin, the game artist's view). Faces are named from
// the player's point of view; the player faces +z, so the right side is at -x.
function Faces(w, h, d, u, v) {
  const rect = (x, y, rw, rh) => ({ x, y, w: rw, h: rh });
  // Each face: rectangle, then corners for its top-left, top-right, bottom-right, bottom-left.
  return {
    front: [rect(u + d, v + d, w, h), [-1, 1, 1], [1, 1, 1], [1, -1, 1], [-1, -1, 1]],
    back: [rect(u + 2 * d + w, v + d, w, h), [1, 1, -1], [-1, 1, -1], [-1, -1, -1], [1, -1, -1]],
    right: [rect(u, v + d, d, h), [-1, 1, -1], [-1, 1, 1], [-1, -1, 1], [-1, -1, -1]],
    left: [rect(u + d + w, v + d, d, h), [1, 1, 1], [1, 1, -1], [1, -1, -1], [1, -1, 1]],
    top: [rect(u + d, v, w, d), [-1, 1, -1], [1, 1, -1], [1, 1, 1], [-1, 1, 1]],
    bottom: [rect(u + d + w, v, w, d), [-1, -1, -1], [1, -1, -1], [1, -1, 1], [-1, -1, 1]],
  };
}
const SHADE = { front: 1, back: 0.72, right: 0.84, left: 0.84, top: 1, bottom: 0.6 };
const MIRROR_FACE = { front: 'front', back: 'back', right: 'left', left: 'right', top: 'top', bottom: 'bottom' };

function CornerUv(r, corner) {
  return [[r.x, r.y], [r.x + r.w, r.y], [r.x + r.w, r.y + r.h], [r.x, r.y + r.h]][corner];
}

// The uv that a corner of a legacy skin's left limb takes: that of the right limb's point seen
// in the mirror (x negated, left and right sides swapped).
function MirroredUv(part, faceName, corner, faces) {
  const source = PARTS[MIRROR_OF[part]];
  const [w, h, d] = source.size;
  const sourceFaces = Faces(w, h, d, source.base[0], source.base[1]);
  const target = faces[faceName][1 + corner];
  const mirrored = sourceFaces[MIRROR_FACE[faceName]];
  for (let c = 0; c < 4; c++) {
    const p = mirrored[1 + c];
    if (p[0] === -target[0] && p[1] === target[1] && p[2] === target[2]) return CornerUv(mirrored[0], c);
  }
  throw new Error(`no mirrored corner for part ${part} face ${faceName}`);
}

function PushCuboid(out, figure, part, layer) {
  const spec = PARTS[part];
  const grow = layer ? spec.inflate : 0;
  const [w, h, d] = spec.size;
  const [u, v] = layer ? spec.overlay : spec.base;
  const faces = Faces(w, h, d, u, v);
  let kind = KIND_BASE;
  if (layer) kind = part === 0 ? KIND_HEAD_OVERLAY : KIND_OVERLAY;
  else if (part in MIRROR_OF) kind = KIND_MIRRORED_LIMB;
  for (const name of Object.keys(faces)) {
    const corners = [0, 1, 2, 3].map((c) => {
      const off = faces[name][1 + c];
      const position = [0, 1, 2].map((i) => spec.centre[i] + off[i] * (spec.size[i] / 2 + grow));
      const uv = CornerUv(faces[name][0], c);
      const legacyUv = kind === KIND_MIRRORED_LIMB ? MirroredUv(part, name, c, faces) : uv;
      return [...position, ...uv, ...legacyUv, figure, SHADE[name], kind];
    });
    for (const c of [0, 1, 2, 0, 2, 3]) out.push(...corners[c]);
  }
}

// Interleaved vertices of `figures` figures: 12 cuboids × 6 faces × 2 triangles each.
export function FigureVertices(figures) {
  const out = [];
  for (let f = 0; f < figures; f++)
    for (let layer = 0; layer < 2; layer++)
      for (let part = 0; part < PARTS.length; part++) PushCuboid(out, f, part, layer);
  return new Float32Array(out);
}
