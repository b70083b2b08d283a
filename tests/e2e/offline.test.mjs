// Offline: a first visit fetches the page on show and its neighbours before anything else, and
// the rest of the catalog in the background, which the service worker keeps with every other file;
// once it has, the app pages without a network in that visit, and a second visit starts and pages
// with the server stopped.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  CatalogKept, POINTS, ServerAndPhone, Settled, Shot, StartIntoGrid, Stats, Tap,
} from './phone.mjs';

const session = ServerAndPhone();

// Pages with Shuffle until the grid shows a page it never showed; every figure is drawn.
async function ShuffleShowsSixFigures(page, seen) {
  const grid = await Shot(page);
  await Tap(page, POINTS.shuffle);
  await page.waitForFunction(() => window.pebblewick.stats().figures === 6, null, { timeout: 30000 });
  const shown = await Shot(page);
  assert.ok(!shown.equals(grid), 'Shuffle changed the page');
  seen.push(shown);
}

test('once the catalog is kept, the app pages with no network, then starts with the server stopped', async () => {
  const { page, context } = session.phone;
  const url = `${session.server.origin}/?ads=none`;
  await StartIntoGrid(page, url);
  assert.equal((await Stats(page)).figures, 6, 'the first page before the rest of the catalog');
  await CatalogKept(page);

  await context.setOffline(true);
  const seen = [];
  for (let i = 0; i < 2; i++) await ShuffleShowsSixFigures(page, seen);
  await Tap(page, POINTS.next);
  assert.equal((await Stats(page)).figures, 6, 'Next pages offline');
  await context.setOffline(false);

  await session.server.stop();
  session.server = null;
  await StartIntoGrid(page, url);
  assert.equal((await Stats(page)).skinsKept, 2021);
  await ShuffleShowsSixFigures(page, seen);
  const before = (await Stats(page)).frames;
  await Tap(page, POINTS.next);
  await Settled(page, before);
  assert.equal((await Stats(page)).figures, 6, 'Next pages on a second visit with no server');
  assert.deepEqual(session.phone.problems, []);
});
