// What the browser tests share: the web build served by our own server on a free loopback port,
// Debian's Chromium (found on PATH) as a phone (390 × 844 CSS pixels, touch), taps and holds at
// points of the app's 720 × 1280 canvas, waits on the page's own frame count (never on a clock),
// and every console error and page error of a run.
import { spawn } from 'node:child_process';
import { accessSync, constants } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
// PW_SITE: another build's site folder (an engineer's own web build).
export const SITE = process.env.PW_SITE || path.join(REPO, 'build-web/site');
const CANVAS = { width: 720, height: 1280 };

// Canvas points of the main screen's controls.
export const POINTS = {
  first: [96, 1205],
  prev: [270, 1205],
  shuffle: [444, 1205],
  next: [618, 1205],
  firstFigure: [192, 290],
  rotateLeft: [118, 1205],
  home: [360, 1205],
  rotateRight: [602, 1205],
  sound: [583, 56],
  middle: [360, 640],
};

export function FindChromium() {
  if (process.env.PW_CHROMIUM) return process.env.PW_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error('no chromium on PATH: install Debian\'s chromium (./pw test does) or set PW_CHROMIUM');
}

// Our server (platform/web/serve.py) for the site folder `root` on a port of its own; stop()
// ends it; reports() lists the skin reports it took (none when `options` has serve.py forward
// them to a report service); running() says whether it still runs.
export function StartServer(root = SITE, options = []) {
  const server = spawn('python3', [path.join(REPO, 'platform/web/serve.py'), '--root', root,
    '--port', '0', '--quiet', ...options], { stdio: ['ignore', 'pipe', 'pipe'] });
  const reports = [];
  let errors = '';
  server.stderr.on('data', (chunk) => {
    errors += chunk;
    const lines = errors.split('\n');
    errors = lines.pop();
    for (const line of lines) {
      if (line.startsWith('report: ')) reports.push(JSON.parse(line.slice(8)));
      else process.stderr.write(line + '\n');
    }
  });
  return new Promise((resolve, reject) => {
    let seen = '';
    server.on('exit', (code) => reject(new Error(`serve.py ended (${code}) before it listened`)));
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const listening = /on (http:\/\/127\.0\.0\.1:\d+)\//.exec(seen);
      if (!listening) return;
      server.removeAllListeners('exit');
      resolve({
        origin: listening[1],
        reports: () => reports.slice(),
        running: () => server.exitCode === null && server.signalCode === null,
        stop: () => new Promise((done) => { server.once('exit', done); server.kill(); }),
      });
    });
  });
}

// A phone (by default 390 × 844 CSS pixels): a fresh browser and context; `problems` collects
// console errors and page errors.
export const PHONE = { width: 390, height: 844 };
export async function OpenPhone(viewport = PHONE) {
  const browser = await chromium.launch({
    executablePath: FindChromium(),
    args: ['--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync'],
  });
  const context = await browser.newContext({
    viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e}`));
  const cdp = await context.newCDPSession(page);
  return { browser, context, page, cdp, problems };
}

// A phone of its own for `run(phone)`, closed when it ends, however it ends.
export async function WithPhone(run) {
  const phone = await OpenPhone();
  try {
    return await run(phone);
  } finally {
    await phone.browser.close();
  }
}

// The test file's server and phone: made before its first test and ended after its last. The
// server serves `site` (or the folder `await site()` makes), with serve.py's further options from
// `await serve()` (where the file
// starts what the server needs first: a file's before hooks run at once, not one after the
// other); the phone is left out when `phone` is false; `start(session)` runs once both are up. A
// test that ends one early sets its field to null.
export function ServerAndPhone({ site = SITE, serve = () => [], phone = true, start } = {}) {
  const session = { server: null, phone: null };
  before(async () => {
    const root = typeof site === 'function' ? await site() : site;
    session.server = await StartServer(root, await serve());
    if (phone) session.phone = await OpenPhone();
    if (start) await start(session);
  });
  after(async () => {
    await session.phone?.browser.close();
    await session.server?.stop();
  });
  return session;
}

export function Stats(page) {
  return page.evaluate(() => window.pebblewick.stats());
}

// Waits until the app has drawn past `frames` and then fell asleep: nothing more happens
// without input.
export async function Settled(page, frames = -1) {
  await page.waitForFunction((after) => {
    const stats = window.pebblewick.stats();
    return stats.frames > after && stats.asleep;
  }, frames, { timeout: 30000, polling: 'raf' });
  return Stats(page);
}

// Waits until the app has drawn `count` more frames than `frames`.
export function FramesPast(page, frames, count) {
  return page.waitForFunction(([after, n]) => window.pebblewick.stats().frames >= after + n,
    [frames, count], { timeout: 30000 });
}

export async function PagePoint(page, [x, y]) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(box.width / CANVAS.width, box.height / CANVAS.height);
  return {
    x: box.left + (box.width - CANVAS.width * scale) / 2 + x * scale,
    y: box.top + (box.height - CANVAS.height * scale) / 2 + y * scale,
  };
}

// A tap at a canvas point; settles on the frames it caused.
export async function Tap(page, point) {
  const before = (await Stats(page)).frames;
  const p = await PagePoint(page, point);
  await page.touchscreen.tap(p.x, p.y);
  return Settled(page, before);
}

// What the app says of a drawn object (its drive name): visible, text, rect in canvas points, ….
export const State = (page, name) => page.evaluate((n) => window.pebblewick.state(n), name);

// A tap on the middle of a drawn object (its drive name), wherever the layout puts it.
export async function TapObject(page, name) {
  const [x, y, w, h] = (await State(page, name)).rect;
  return Tap(page, [x + w / 2, y + h / 2]);
}

// Fingers down at canvas points (CDP touch events: several at once); lift(ids) lifts the
// fingers of those ids (1 for the first point, and so on), lift() every finger still down.
export async function Touch(phone, points) {
  const touchPoints = [];
  for (const [i, point] of points.entries())
    touchPoints.push({ ...(await PagePoint(phone.page, point)), id: i + 1 });
  await phone.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
  return {
    lift: (ids) => phone.cdp.send('Input.dispatchTouchEvent', {
      type: 'touchEnd', touchPoints: ids ? touchPoints.filter((t) => ids.includes(t.id)) : [],
    }),
  };
}

// Makes the page's browser one that shares files: each share lands in window.shared as
// {title, text, name, type, size, head} (head: the file's first four bytes).
export function ShareFiles(page) {
  return page.evaluate(() => {
    window.shared = [];
    Object.defineProperty(navigator, 'canShare', { configurable: true, value: (d) => !!d.files });
    Object.defineProperty(navigator, 'share', {
      configurable: true,
      value: async (d) => {
        const f = d.files[0];
        window.shared.push({ title: d.title, text: d.text, name: f.name, type: f.type,
          size: f.size, head: Array.from(new Uint8Array(await f.arrayBuffer()).slice(0, 4)) });
      },
    });
  });
}

// Waits until the offline copy keeps the whole catalog (fetched in the background after the
// first frame).
export const SKIN_COUNT = 2021;
export function CatalogKept(page) {
  return page.waitForFunction((count) => window.pebblewick.stats().skinsKept >= count, SKIN_COUNT,
    { timeout: 120000, polling: 250 });
}

export function Shot(page) {
  return page.screenshot();
}

// Opens the page and goes from the welcome screen into the grid of the main screen.
export async function StartIntoGrid(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.pebblewick.stats().scene === 'Welcome', null,
    { timeout: 60000 });
  // The welcome screen takes a tap once its count is done, and is still from then on.
  await Settled(page);
  await Tap(page, POINTS.middle);
  await page.waitForFunction(() => window.pebblewick.stats().scene === 'Main', null,
    { timeout: 30000 });
  return Settled(page);
}
