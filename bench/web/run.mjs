// The browser benchmark: our web build beside the floor (raw WebGL2, bench/web/floor) and the peer
// (skinview3d, bench/web/peer) in one headless Chromium, with the same canvas pixels and the same
// skins. Every figure prints one line, `<name> ratio=… target=…` or `<name> value=… target=…`;
// the exit status is 1 when a target does not hold, after every line is printed.
//
//   node bench/web/run.mjs BUILD_WEB_DIR SKINS_DIR
//
// PW_BENCH_ROUNDS (default 15) and PW_BENCH_COLD_ROUNDS (default 5) set the number of rounds.
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { StartServer } from './static_server.mjs';
import { MeasureLayout, MeasureOnce } from './figures.mjs';

const HERE = dirname(fileURLToPath(import.meta.url));
const REPO = join(HERE, '..', '..');

// The peer's gallery of six 180 × 300 canvases has the pixels of one 360 × 900 canvas; a phone
// shows six figures on 390 × 844 CSS pixels at a device pixel ratio of 2.
const LAYOUTS = [
  { suffix: '', viewport: { width: 360, height: 900 }, scale: 1, mobile: false, peerCanvas: [180, 300] },
  { suffix: '_phone', viewport: { width: 390, height: 844 }, scale: 2, mobile: true, peerCanvas: [195, 281] },
];

function Fail(message) {
  console.error(`bench web: ${message}`);
  process.exit(2);
}

async function Main() {
  const [buildWeb, skins] = process.argv.slice(2);
  if (!buildWeb || !skins) Fail('usage: node bench/web/run.mjs BUILD_WEB_DIR SKINS_DIR');
  if (!existsSync(join(buildWeb, 'index.html'))) Fail(`${buildWeb}/index.html is missing: build the web front end first (./pw web)`);
  if (!existsSync(join(skins, '0.png'))) Fail(`${skins}/0.png is missing: SKINS_DIR must hold the catalog PNGs by id`);
  const peerBundle = join(REPO, 'node_modules', 'skinview3d', 'bundles');
  if (!existsSync(join(peerBundle, 'skinview3d.bundle.js'))) Fail(`${peerBundle}/skinview3d.bundle.js is missing: run npm ci at the repository root`);
  const rounds = Number(process.env.PW_BENCH_ROUNDS || 15);
  const coldRounds = Number(process.env.PW_BENCH_COLD_ROUNDS || 5);

  // Ours on an origin of its own, so that its service worker never answers for the other pages.
  const ours = await StartServer([{ prefix: '/', dir: buildWeb }]);
  const others = await StartServer([
    { prefix: '/vendor/', dir: peerBundle },
    { prefix: '/skins/', dir: skins },
    { prefix: '/', dir: HERE },
  ]);
  const browser = await chromium.launch({ executablePath: process.env.PW_CHROMIUM || '/usr/bin/chromium' });
  let closing = false;
  browser.on('disconnected', () => closing || console.error('bench web: Chromium went away (crashed or was killed)'));
  const lines = [];
  let failure = null;
  try {
    for (const layout of LAYOUTS)
      lines.push(...await MeasureLayout(browser, layout, { ours, others, rounds, coldRounds }));
    lines.push(...await MeasureOnce(browser, LAYOUTS[1], { ours, others, coldRounds }));
  } catch (error) {
    failure = error;
  }
  // A browser that stopped answering must not keep the bench from ending.
  closing = true;
  await Promise.race([Promise.all([browser.close(), ours.close(), others.close()]),
                      new Promise((done) => setTimeout(done, 10000))]);
  if (failure) throw failure;
  let failed = 0;
  for (const line of lines) {
    const shown = line.ratio !== undefined ? `ratio=${Round(line.ratio)}` : `value=${Round(line.value)}`;
    console.log(`${line.name} ${shown} target=${line.target}`);
    if (!Holds(line)) failed++;
  }
  if (failed) {
    console.log(`bench web: ${failed} of ${lines.length} targets do not hold`);
    process.exit(1);
  }
}

// Three significant digits: the medians of a shared machine's rounds say no more than that.
function Round(x) { return Number.isInteger(x) ? x : Number(x.toPrecision(3)); }

// A target is `none`, `<= bound` written as the bound, or an exact count; it is checked on the
// figure as printed, so a line never reads as holding when it failed or the other way round.
function Holds({ ratio, value, target, exact }) {
  if (target === 'none') return true;
  const measured = Round(ratio !== undefined ? ratio : value);
  return exact ? measured === Number(target) : measured <= Number(target);
}

Main().catch((error) => {
  console.error(`bench web: ${error.stack || error}`);
  process.exit(2);
});
