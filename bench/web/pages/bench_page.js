// What the floor and the peer pages share: the layout the harness asks for in the query, the PNG
// bytes of the skins fetched ahead of any timing, and the wait for a drawn frame.

export const QUERY = new URLSearchParams(location.search);

// Canvas size in CSS pixels and the grid of canvases: ?w=180&h=300&n=6&cols=2.
export function Layout() {
  const n = Number(QUERY.get('n') || 6);
  return { w: Number(QUERY.get('w') || 360), h: Number(QUERY.get('h') || 900), n,
           cols: Number(QUERY.get('cols') || Math.min(n, 2)) };
}

export function SkinUrl(id) { return `/skins/${id}.png`; }

// The PNG bytes of each id, fetched once, so that a timed page change decodes from memory as ours
// does from its data package.
const blobs = new Map();
export async function Prefetch(ids) {
  await Promise.all(ids.filter((id) => !blobs.has(id)).map(async (id) => {
    const answer = await fetch(SkinUrl(id));
    if (!answer.ok) throw new Error(`skin ${id}: ${answer.status} ${answer.statusText} from ${answer.url}`);
    blobs.set(id, await answer.blob());
  }));
}
export function SkinBlob(id) {
  const blob = blobs.get(id);
  if (!blob) throw new Error(`skin ${id} was not prefetched`);
  return blob;
}

// The same bytes as a data URL, made once from the blob: the peer loads a skin from a data URL
// faster than from a blob URL, so it is given that path.
const dataUrls = new Map();
export async function SkinDataUrl(id) {
  if (!dataUrls.has(id)) {
    dataUrls.set(id, await new Promise((resolve, reject) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result);
      reader.onerror = () => reject(new Error(`skin ${id}: ${reader.error}`));
      reader.readAsDataURL(SkinBlob(id));
    }));
  }
  return dataUrls.get(id);
}

// Reading one pixel waits until everything drawn before it has reached the framebuffer.
const pixel = new Uint8Array(4);
export function WaitForFrame(gl) {
  gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
}

// The viewer's spin at 60 frames a second, in radians a frame.
export const TURN_PER_FRAME = 147 / 60 * Math.PI / 180;

// `count` animation frames that each run `frame` (which waits for its drawing), each timed from the
// start of its animation frame to the end of its drawing.
export function TimedFrames(count, frame) {
  return new Promise((resolve) => {
    const times = [];
    const step = () => {
      const start = performance.now();
      frame();
      times.push(performance.now() - start);
      if (times.length < count) requestAnimationFrame(step);
      else resolve(times);
    };
    requestAnimationFrame(step);
  });
}
