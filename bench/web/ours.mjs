// How the bench drives and reads our page: taps at canvas points of the 720 × 1280 layout, the
// page's stats hook, and a wrapper of requestAnimationFrame (installed before the page's own
// scripts) that times every animation frame and, while asked to, ends each drawn one with the same
// 1-pixel read-back that the floor uses.

const CANVAS = { width: 720, height: 1280 };
const FIGURES = 6;
// Canvas points of the main screen's controls (the bottom bar and the first grid figure).
export const NEXT_BUTTON = [618, 1205];
export const SHUFFLE_BUTTON = [460, 1205];
export const ROTATE_RIGHT_BUTTON = [602, 1205];
export const FIRST_FIGURE = [192, 290];
// The bench-only scene of 24 figures.
export const LIVE_FIGURES_QUERY = 'scene=Bench24';
export const MAIN_STATS_QUERY = 'scene=Main&stats';

// Runs in the page before any of its scripts.
function FrameRecorder() {
  const request = window.requestAnimationFrame.bind(window);
  const pixel = new Uint8Array(4);
  const record = { frames: [], recording: false, readBack: false, firstFrameMs: null, uploads: 0 };
  window.benchFrames = record;
  // Texture uploads tell a frame that loaded new skins from one that only redrew.
  const upload = WebGL2RenderingContext.prototype.texSubImage2D;
  WebGL2RenderingContext.prototype.texSubImage2D = function (...args) {
    record.uploads++;
    return upload.apply(this, args);
  };
  const Stats = () => (window.pebblewick && window.pebblewick.stats ? window.pebblewick.stats() : null);
  window.requestAnimationFrame = (callback) => request((time) => {
    const before = Stats();
    record.uploads = 0;
    const start = performance.now();
    callback(time);
    const after = Stats();
    const drew = !!after && after.frames > (before ? before.frames : 0);
    const first = drew && record.firstFrameMs === null && after.figures >= 6;  // the grid's six
    if (drew && (record.readBack || first)) {
      const gl = document.querySelector('canvas').getContext('webgl2');
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    }
    const end = performance.now();
    if (first) record.firstFrameMs = end;
    if (record.recording) record.frames.push({ start, ms: end - start, drew, uploads: record.uploads });
  });
}

// The main screen straight away: the welcome screen's loading count and its tap are a wait by
// design, not work, and the peer has none.
export function OursUrl(origin, query = 'scene=Main') {
  return `${origin}/index.html?ads=none&${query}`;
}

export async function OpenOurs(page, url) {
  await page.addInitScript(FrameRecorder);
  await page.goto(url);
  await page.waitForFunction(() => window.benchFrames.firstFrameMs !== null, null, { timeout: 60000 })
    .catch(() => { throw new Error(`our page at ${url} drew no frame of six figures in 60 s (is window.pebblewick.stats() there?)`); });
  await WaitUntilStill(page);
}

// The page keeps an offline copy of itself once it shows; its downloads must be over before a
// measurement, or they run beside it.
export async function WaitForOfflineCopy(page) {
  const ready = await page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then(() => true),
    new Promise((resolve) => setTimeout(() => resolve(false), 60000)),
  ]));
  if (!ready) throw new Error('our page\'s service worker was not ready 60 s after the first frame');
}

export function Stats(page) {
  return page.evaluate(() => window.pebblewick.stats());
}

// CSS pixels of a canvas point: the 720 × 1280 layout is letterboxed into the canvas element.
async function PagePoint(page, [x, y]) {
  const box = await page.evaluate(() => {
    const r = document.querySelector('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(box.width / CANVAS.width, box.height / CANVAS.height);
  return [box.left + (box.width - CANVAS.width * scale) / 2 + x * scale,
          box.top + (box.height - CANVAS.height * scale) / 2 + y * scale];
}

export async function Tap(page, point) {
  const [x, y] = await PagePoint(page, point);
  await page.mouse.click(x, y);
}

export async function Hold(page, point) {
  const [x, y] = await PagePoint(page, point);
  await page.mouse.move(x, y);
  await page.mouse.down();
}

export async function Release(page) {
  await page.mouse.up();
}

// Waits until the page has drawn nothing for `quietMs`: the engine has settled.
export async function WaitUntilStill(page, quietMs = 250, timeoutMs = 20000) {
  const start = Date.now();
  let frames = (await Stats(page)).frames, since = Date.now();
  while (Date.now() - since < quietMs) {
    if (Date.now() - start > timeoutMs) throw new Error(`our page kept drawing for ${timeoutMs} ms with nothing moving`);
    await page.waitForTimeout(50);
    const now = (await Stats(page)).frames;
    if (now !== frames) { frames = now; since = Date.now(); }
  }
}

// One press of Next (or of the button at `button`): the page change the page itself measured, and
// the longest animation frame the recorder saw meanwhile (a check of the first: it also counts the
// read-back). The page's figure is read once it is still again, since two page changes can take
// the same time to the clock's resolution.
export async function PageChange(page, button = NEXT_BUTTON, name = 'Next') {
  const before = await Stats(page);
  await page.evaluate(() => { window.benchFrames.frames = []; window.benchFrames.recording = true; });
  await Tap(page, button);
  await page.waitForFunction((frames) => window.pebblewick.stats().frames > frames, before.frames,
                             { timeout: 10000 })
    .catch(() => { throw new Error(`our page drew no frame within 10 s of a tap on ${name}`); });
  await WaitUntilStill(page);
  const after = await Stats(page);
  const drawn = await page.evaluate(() => {
    window.benchFrames.recording = false;
    return window.benchFrames.frames.filter((f) => f.drew);
  });
  // Each figure's new skin is one upload.
  if (!drawn.some((f) => f.uploads >= FIGURES))
    throw new Error(`a tap on ${name} drew no frame with new skins on our page`);
  return { ms: after.pageChangeMs, frameMs: Math.max(...drawn.map((f) => f.ms)) };
}

// `count` drawn frames while the right rotate button is held in the viewer, each timed from the
// start of its animation frame to the end of its read-back.
export async function TurnFrames(page, count) {
  await page.evaluate(() => Object.assign(window.benchFrames, { frames: [], recording: true, readBack: true }));
  await Hold(page, ROTATE_RIGHT_BUTTON);
  // The first frames of a hold carry the press itself; they are not turning frames.
  await page.waitForFunction((n) => window.benchFrames.frames.filter((f) => f.drew).length >= n, count + 3,
                             { timeout: 30000 });
  await Release(page);
  const frames = await page.evaluate(() => {
    Object.assign(window.benchFrames, { recording: false, readBack: false });
    return window.benchFrames.frames.filter((f) => f.drew).map((f) => f.ms);
  });
  await WaitUntilStill(page);
  return frames.slice(3, 3 + count);
}

// Figures the renderer drew in the last frame, in the page's one context.
export async function LiveFigures(page) {
  const { stats, contexts } = await page.evaluate(() => ({
    stats: window.pebblewick.stats(),
    contexts: document.querySelectorAll('canvas').length,
  }));
  if (stats.figures === undefined)
    throw new Error('window.pebblewick.stats() has no "figures" count (figures drawn in the last frame)');
  if (contexts !== 1) throw new Error(`our page has ${contexts} canvases; the count is for one context`);
  return stats.figures;
}
