// From the welcome count to the main screen with the house ad networks, in a phone browser: the
// counted tap shows the welcome interstitial, its × leads on into Main, whose banner strip takes
// the bottom of the screen while the bar with Next sits above it; app_open and login are kept in
// localStorage and written to the console.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { POINTS, ServerAndPhone, Settled, Shot, SITE, Stats, Tap } from './phone.mjs';

const CLOSE = [612, 228];  // the interstitial card's × button
const BANNER_STRIP = 100;
const NEXT_ABOVE_BANNER = [POINTS.next[0], POINTS.next[1] - BANNER_STRIP];

const logged = [];

const session = ServerAndPhone({
  site: process.env.PW_WEB_SITE || SITE,
  start: ({ phone }) => phone.page.on('console', (m) => {
    if (m.text().startsWith('[analytics] ')) logged.push(JSON.parse(m.text().slice(12)));
  }),
});

const Scene = async (page) => (await Stats(page)).scene;

test('the welcome interstitial, then Main with its banner, and the two events', async () => {
  const { page } = session.phone;
  await page.goto(`${session.server.origin}/`);
  await page.waitForFunction(() => window.pebblewick.stats().scene === 'Welcome', null,
    { timeout: 60000 });
  // Still again only once the count is over and the tap caption shows.
  await Settled(page);
  const waiting = await Shot(page);
  await Tap(page, POINTS.middle);
  assert.equal(await Scene(page), 'Welcome', 'the interstitial holds the welcome screen');
  assert.ok(!(await Shot(page)).equals(waiting), 'the card covers the screen');

  await Tap(page, CLOSE);
  await page.waitForFunction(() => window.pebblewick.stats().scene === 'Main', null,
    { timeout: 30000 });
  await Settled(page);  // the banner comes a moment after the main screen asked for it
  const firstPage = await Shot(page);
  await Tap(page, POINTS.next);
  assert.ok((await Shot(page)).equals(firstPage), 'where Next was, the banner takes the tap');
  await Tap(page, NEXT_ABOVE_BANNER);
  assert.ok(!(await Shot(page)).equals(firstPage), 'Next sits above the banner');

  const stored = await page.evaluate(
    () => JSON.parse(localStorage.getItem('pebblewick-analytics')));
  assert.deepEqual(stored.map((e) => e.name), ['app_open', 'login']);
  assert.equal(stored[0].time, 0);
  assert.ok(stored[1].time > 3.23, 'login comes after the count');
  assert.deepEqual(logged, stored, 'the console shows the same events');
  assert.deepEqual(session.phone.problems, []);
});
