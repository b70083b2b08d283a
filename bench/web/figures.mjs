// The figures of the browser benchmark, each measured on our page beside the floor and the peer.
// Every function prints what it measured in milliseconds as it goes and returns its figure lines.
import * as OurSteps from './ours.mjs';
import { AlternatingRounds, Median, MedianRatio } from './rounds.mjs';

const FIGURES_PER_PAGE = 6;
const SKIN_COUNT = 2021;
const SAMPLES_PER_ROUND = 3;
const TURN_FRAMES_PER_ROUND = 12;
const STILL_SECONDS = 3;
const LIVE_FIGURES = 24;

function PageIds(page) {
  const ids = [];
  for (let i = 0; i < FIGURES_PER_PAGE; i++) ids.push((page * FIGURES_PER_PAGE + i) % SKIN_COUNT);
  return ids;
}

// A page that crashes says so, instead of leaving only "target closed" to the next call.
function WatchPage(page, what) {
  page.on('crash', () => console.error(`bench web: the page ${what} crashed`));
  page.on('pageerror', (error) => console.error(`bench web: ${what}: ${error}`));
  return page;
}

function ContextOptions(layout) {
  return { viewport: layout.viewport, deviceScaleFactor: layout.scale, isMobile: layout.mobile,
           hasTouch: layout.mobile };
}

function Note(layout, text) {
  console.log(`[${layout.viewport.width}x${layout.viewport.height}@${layout.scale}] ${text}`);
}

const STEP_TIMEOUT_MS = 120000;

// A step that hangs (a page that stopped taking animation frames, say) fails with its name.
const TRACE = !!process.env.PW_BENCH_TRACE;

function Within(what, promise) {
  if (TRACE) console.error(`${new Date().toISOString()} ${what}`);
  let timer;
  const timeout = new Promise((_, fail) => {
    timer = setTimeout(() => {
      const message = `${what} took more than ${STEP_TIMEOUT_MS / 1000} s`;
      console.error(`bench web: ${message}`);
      fail(new Error(message));
    }, STEP_TIMEOUT_MS);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// Every step on our page that waits for it, each with the time limit.
const Ours = Object.fromEntries(Object.entries(OurSteps).map(([name, step]) => [name,
  typeof step !== 'function' ? step : (...args) => {
    const result = step(...args);
    return result instanceof Promise ? Within(`${name} on our page`, result) : result;
  }]));

// Calls a function of a bench page's `window.bench` with one argument.
function BenchCall(page, name, arg) {
  return Within(`${name} on ${page.url()}`,
                page.evaluate(([n, a]) => window.bench.then((b) => b[n](a)), [name, arg]));
}

// Chromium gives a tab that is not in front about one animation frame a second, so each side of
// a round brings its page to the front first.
function InFront(page, measure) {
  return async (round) => {
    await page.bringToFront();
    return measure(round);
  };
}

function Ms(values) { return Median(values).toFixed(2); }

async function OpenBenchPage(context, url) {
  const page = WatchPage(await context.newPage(), url);
  await page.goto(url);
  await Within(`starting ${url}`, page.evaluate(() => window.bench.then(() => true)));
  return page;
}

function FloorUrl(others, layout) {
  const { width, height } = layout.viewport;
  return `${others.origin}/floor/?w=${width}&h=${height}&n=${FIGURES_PER_PAGE}&cols=2&ids=${PageIds(0)}`;
}

function PeerUrl(others, layout, n = FIGURES_PER_PAGE) {
  const [width, height] = layout.peerCanvas;
  return `${others.origin}/peer/?w=${width}&h=${height}&n=${n}&cols=2&ids=${PageIds(0)}`;
}

async function OurPixels(page) {
  return page.evaluate(() => { const c = document.querySelector('canvas'); return [c.width, c.height]; });
}

// Six new skins to the end of the next drawn frame, ours (a tap on Next, measured by the page)
// beside the floor and the peer given the same six PNGs.
async function PageChangeFigures(layout, pages, rounds) {
  const roundPages = (round) => Array.from({ length: SAMPLES_PER_ROUND }, (_, j) => 1 + round * SAMPLES_PER_ROUND + j);
  const allIds = [...new Set(Array.from({ length: rounds }, (_, r) => roundPages(r)).flat().flatMap(PageIds))];
  for (const page of [pages.floor, pages.peer]) await BenchCall(page, 'prefetch', allIds);
  const frameChecks = [];
  const BenchSide = (page) => async (round) => {
    const times = [];
    for (const p of roundPages(round))
      times.push(await BenchCall(page, 'pageChange', PageIds(p)));
    return Median(times);
  };
  // The peer takes its skins along two paths; each round keeps the faster one's median.
  const peerPaths = { dataUrl: [], imageBitmap: [] };
  const PeerSide = async (round) => {
    const medians = [];
    for (const [path, values] of Object.entries(peerPaths)) {
      const times = [];
      for (const p of roundPages(round))
        times.push(await BenchCall(pages.peer, 'pageChange', { ids: PageIds(p), path }));
      values.push(Median(times));
      medians.push(Median(times));
    }
    return Math.min(...medians);
  };
  const values = await AlternatingRounds(rounds, {
    ours: InFront(pages.ours, async (round) => {
      const times = [];
      for (let j = 0; j < roundPages(round).length; j++) {
        const { ms, frameMs } = await Ours.PageChange(pages.ours);
        times.push(ms);
        frameChecks.push(frameMs);
      }
      return Median(times);
    }),
    floor: InFront(pages.floor, BenchSide(pages.floor)),
    peer: InFront(pages.peer, PeerSide),
  });
  Note(layout, `page change ms (median of round medians): ours ${Ms(values.ours)} (its longest animation ` +
       `frame with a read-back: ${Ms(frameChecks)}), floor ${Ms(values.floor)}, peer ${Ms(values.peer)} ` +
       `(the faster of data URLs ${Ms(peerPaths.dataUrl)} and ImageBitmaps ${Ms(peerPaths.imageBitmap)})`);
  return [
    { name: `web_page_change_vs_floor${layout.suffix}`, ratio: MedianRatio(values.ours, values.floor), target: '1.2' },
    { name: `web_page_change_vs_peer${layout.suffix}`, ratio: MedianRatio(values.ours, values.peer), target: '0.1' },
  ];
}

// A tap on Shuffle: a page that was not decoded ahead, beside the floor given six new skins. A
// shuffle that lands on the page on show changes nothing, and is tapped again.
async function ShuffleFigures(layout, pages, rounds) {
  const roundPages = (round) => Array.from({ length: SAMPLES_PER_ROUND }, (_, j) => 200 + round * SAMPLES_PER_ROUND + j);
  await BenchCall(pages.floor, 'prefetch', [...new Set(Array.from({ length: rounds }, (_, r) => roundPages(r)).flat().flatMap(PageIds))]);
  const shuffle = async () => {
    for (let attempt = 1; ; attempt++) {
      try {
        return (await Ours.PageChange(pages.ours, Ours.SHUFFLE_BUTTON, 'Shuffle')).ms;
      } catch (error) {
        if (attempt === 3 || !/no frame with new skins/.test(error.message)) throw error;
      }
    }
  };
  const values = await AlternatingRounds(rounds, {
    ours: InFront(pages.ours, async (round) => {
      const times = [];
      for (let j = 0; j < roundPages(round).length; j++) times.push(await shuffle());
      return Median(times);
    }),
    floor: InFront(pages.floor, async (round) => {
      const times = [];
      for (const p of roundPages(round)) times.push(await BenchCall(pages.floor, 'pageChange', PageIds(p)));
      return Median(times);
    }),
  });
  Note(layout, `shuffle ms: ours ${Ms(values.ours)}, floor ${Ms(values.floor)}`);
  return [{ name: `web_shuffle_vs_floor${layout.suffix}`, ratio: MedianRatio(values.ours, values.floor), target: '1.5' }];
}

// A frame with one figure turning: ours with the right rotate button held in the viewer, the floor
// turning one of its six figures, the peer one of its viewers.
async function TurningFigures(layout, pages, rounds) {
  await pages.ours.bringToFront();
  await Ours.Tap(pages.ours, Ours.FIRST_FIGURE);
  await Ours.WaitUntilStill(pages.ours);
  const BenchSide = (page) => async () => Median(await BenchCall(page, 'turnFrames', TURN_FRAMES_PER_ROUND));
  const values = await AlternatingRounds(rounds, {
    ours: InFront(pages.ours, async () => Median(await Ours.TurnFrames(pages.ours, TURN_FRAMES_PER_ROUND))),
    floor: InFront(pages.floor, BenchSide(pages.floor)),
    peer: InFront(pages.peer, BenchSide(pages.peer)),
  });
  Note(layout, `turning frame ms: ours ${Ms(values.ours)}, floor ${Ms(values.floor)}, peer ${Ms(values.peer)}`);
  return [
    { name: `web_turning_frame_vs_floor${layout.suffix}`, ratio: MedianRatio(values.ours, values.floor), target: '1.2' },
    { name: `web_turning_frame_vs_peer${layout.suffix}`, ratio: MedianRatio(values.ours, values.peer), target: 'none' },
  ];
}

// A phone on a weak network, as Chromium emulates it (bytes per second, ms of latency).
const SLOW_NETWORK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

// Network conditions apply per target: to the page, and to every worker it starts (the service
// worker fetches through its own target).
async function Emulate(context, page, conditions) {
  const apply = async (target) => {
    const cdp = await context.newCDPSession(target);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', conditions);
  };
  context.on('serviceworker', (worker) => { apply(worker).catch(() => {}); });
  await apply(page);
}

// A cold visit of our page in a fresh browser context (no cache, no service worker): the time
// from navigation to the first drawn frame, and what the page downloaded before that frame, by
// the browser's own resource timing: the bytes on the wire (a compressed answer counts as
// sent), and the bytes of the files themselves.
async function ColdOurs(browser, layout, ours, conditions = null) {
  const context = await browser.newContext(ContextOptions(layout));
  try {
    const page = WatchPage(await context.newPage(), 'ours (cold)');
    if (conditions) await Emulate(context, page, conditions);
    await Ours.OpenOurs(page, Ours.OursUrl(ours.origin));
    return await page.evaluate(() => {
      const firstFrameMs = window.benchFrames.firstFrameMs;
      const files = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
        .filter((entry) => entry.responseEnd <= firstFrameMs)
        .map((entry) => ({ path: new URL(entry.name).pathname + new URL(entry.name).search,
                           wire: entry.encodedBodySize, bytes: entry.decodedBodySize }));
      return { firstFrameMs, files, wire: files.reduce((sum, file) => sum + file.wire, 0),
               bytes: files.reduce((sum, file) => sum + file.bytes, 0) };
    });
  } finally {
    await context.close();
  }
}

// The floor of a first visit on a link: a bare page on the same origin that fetches the same
// files at once, all side by side (as many at a time as the browser allows), from its own
// navigation to the end of the last.
async function BareFetch(browser, layout, ours, paths, conditions) {
  const context = await browser.newContext(ContextOptions(layout));
  try {
    const page = WatchPage(await context.newPage(), 'bare fetch');
    const bare = `${ours.origin}/bench-bare-fetch.html`;
    await page.route(bare, (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>bare</title>' }));
    await Emulate(context, page, conditions);
    const start = Date.now();
    await page.goto(bare);
    await page.evaluate(async (list) => {
      await Promise.all(list.map((p) => fetch(p, { cache: 'no-store' }).then((r) => r.arrayBuffer())));
    }, paths);
    return Date.now() - start;
  } finally {
    await context.close();
  }
}

// A first visit at 1.6 Mbit/s down, 750 kbit/s up and 150 ms latency: our first frame of six
// figures beside the bare fetch of what it downloaded, and the peer's first frame.
async function SlowNetworkFigures(browser, layout, env) {
  const visit = await ColdOurs(browser, layout, env.ours, SLOW_NETWORK);
  const paths = visit.files.filter((f) => f.path !== '/bench-bare-fetch.html').map((f) => f.path);
  const rounds = Math.max(1, Math.min(env.coldRounds, 3));
  const values = await AlternatingRounds(rounds, {
    ours: async () => (await ColdOurs(browser, layout, env.ours, SLOW_NETWORK)).firstFrameMs,
    bare: () => Within('a bare fetch on the slow link', BareFetch(browser, layout, env.ours, paths, SLOW_NETWORK)),
    peer: () => Within('a cold visit of the peer on the slow link', ColdPeer(browser, layout, env.others, SLOW_NETWORK)),
  });
  Note(layout, `slow network (1.6 Mbit/s, 150 ms): first frame ms ours ${Ms(values.ours)}, bare fetch of its ` +
       `${paths.length} files ${Ms(values.bare)}, peer ${Ms(values.peer)}`);
  return [
    { name: 'web_first_frame_slow_network_vs_transfer', ratio: MedianRatio(values.ours, values.bare), target: '1.3' },
    { name: 'web_first_frame_slow_network_s', value: Median(values.ours) / 1000, target: 'none' },
    { name: 'web_first_frame_slow_network_peer_s', value: Median(values.peer) / 1000, target: 'none' },
  ];
}

async function ColdPeer(browser, layout, others, conditions = null) {
  const context = await browser.newContext(ContextOptions(layout));
  try {
    const page = WatchPage(await context.newPage(), 'peer (cold)');
    if (conditions) await Emulate(context, page, conditions);
    await page.goto(PeerUrl(others, layout));
    return await page.evaluate(() => window.bench.then((b) => b.firstFrameMs));
  } finally {
    await context.close();
  }
}

async function FirstFrameFigures(browser, layout, env) {
  const values = await AlternatingRounds(env.coldRounds, {
    ours: async () => (await ColdOurs(browser, layout, env.ours)).firstFrameMs,
    peer: () => Within('a cold visit of the peer', ColdPeer(browser, layout, env.others)),
  });
  Note(layout, `first frame ms from navigation: ours ${Ms(values.ours)}, peer ${Ms(values.peer)}`);
  return [{ name: `web_first_frame_vs_peer${layout.suffix}`, ratio: MedianRatio(values.ours, values.peer), target: '0.5' }];
}

// The figures that depend on the canvas pixels, in one layout.
export async function MeasureLayout(browser, layout, env) {
  const context = await browser.newContext(ContextOptions(layout));
  try {
    const pages = {
      ours: WatchPage(await context.newPage(), 'ours'),
      floor: await OpenBenchPage(context, FloorUrl(env.others, layout)),
      peer: await OpenBenchPage(context, PeerUrl(env.others, layout)),
    };
    await Ours.OpenOurs(pages.ours, Ours.OursUrl(env.ours.origin, Ours.MAIN_STATS_QUERY));
    await Ours.WaitForOfflineCopy(pages.ours);
    const floorPixels = await pages.floor.evaluate(() => window.bench.then((b) => b.pixels));
    const peerPixels = await pages.peer.evaluate(() => window.bench.then((b) => b.pixels));
    Note(layout, `pixels: ours ${(await OurPixels(pages.ours)).join('x')}, floor ${floorPixels.join('x')}, ` +
         `peer ${peerPixels.length} x ${peerPixels[0].join('x')}`);
    const lines = await PageChangeFigures(layout, pages, env.rounds);
    lines.push(...await ShuffleFigures(layout, pages, env.rounds));
    lines.push(...await TurningFigures(layout, pages, env.rounds));
    lines.push(...await FirstFrameFigures(browser, layout, env));
    return lines;
  } finally {
    await context.close();
  }
}

// Frames drawn while nothing moves, on a page that has settled after start.
async function StillFrames(page) {
  await Ours.WaitUntilStill(page);
  const before = (await Ours.Stats(page)).frames;
  await page.waitForTimeout(STILL_SECONDS * 1000);
  return (await Ours.Stats(page)).frames - before;
}

// Figures drawn in one context on our bench-only scene of 24, and how many of 24 peer viewers
// (a context each) still have theirs.
async function LiveFigures(context, env, layout) {
  const page = WatchPage(await context.newPage(), 'ours (24 figures)');
  await Ours.OpenOurs(page, Ours.OursUrl(env.ours.origin, Ours.LIVE_FIGURES_QUERY));
  const ours = await Ours.LiveFigures(page);
  const peer = await OpenBenchPage(context, PeerUrl(env.others, { peerCanvas: [90, 150] }, LIVE_FIGURES));
  const peerLive = await BenchCall(peer, 'liveContexts');
  return { ours, peerLive };
}

// The figures that do not depend on the canvas pixels, measured once, in the phone's layout.
export async function MeasureOnce(browser, layout, env) {
  const context = await browser.newContext(ContextOptions(layout));
  try {
    const page = WatchPage(await context.newPage(), 'ours');
    await Ours.OpenOurs(page, Ours.OursUrl(env.ours.origin));
    await Ours.WaitForOfflineCopy(page);
    const still = await StillFrames(page);
    const live = await LiveFigures(context, env, layout);
    const cold = await ColdOurs(browser, layout, env.ours);
    const files = cold.files.map((f) => `${f.path} ${(f.wire / 1e6).toFixed(3)}`).join(', ');
    Note(layout, `first visit before its first frame: ${(cold.wire / 1e6).toFixed(3)} MB on the wire ` +
         `(${(cold.bytes / 1e6).toFixed(3)} MB of files) in ${cold.files.length} files (${files})`);
    const slow = await SlowNetworkFigures(browser, layout, env);
    return [
      { name: 'web_still_frames', value: still, target: '0', exact: true },
      { name: 'web_live_figures_one_context', value: live.ours, target: String(LIVE_FIGURES), exact: true },
      { name: 'web_live_figures_peer', value: live.peerLive, target: 'none' },
      { name: 'web_size_mb', value: cold.wire / 1e6, target: '0.5' },
      ...slow,
    ];
  } finally {
    await context.close();
  }
}
