// Leaving the app in a phone browser: the back gesture opens the exit panel (the page keeps a
// history entry of its own for it, put back after each use), Stay returns to the screen as it
// was, and Exit ends the app on the closing screen with the start counted in localStorage.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ServerAndPhone, Settled, Shot, SITE, StartIntoGrid, Stats, Tap } from './phone.mjs';

const EXIT_PANEL = { stay: [225, 730], exit: [495, 730] };

const session = ServerAndPhone({ site: process.env.PW_WEB_SITE || SITE });

// The browser's back gesture, as the system's back button or a swipe gives it.
async function Back(page) {
  const before = (await Stats(page)).frames;
  await page.goBack();
  return Settled(page, before);
}

test('the back gesture opens the exit panel, Stay closes it and Exit closes the app', async () => {
  const { page } = session.phone;
  await StartIntoGrid(page, `${session.server.origin}/?ads=none`);
  const grid = await Shot(page);

  await Back(page);
  const panel = await Shot(page);
  assert.ok(!panel.equals(grid), 'the exit panel covers the grid');
  assert.equal(new URL(page.url()).search, '?ads=none', 'the page itself stays');
  await Tap(page, EXIT_PANEL.stay);
  assert.ok((await Shot(page)).equals(grid), 'Stay leaves the grid as it was');

  await Back(page);
  assert.ok((await Shot(page)).equals(panel), 'the gesture works again');
  await Tap(page, EXIT_PANEL.exit);
  await page.waitForFunction(() => !document.getElementById('closed').hidden, null,
    { timeout: 30000 });
  assert.equal(await page.evaluate(() => document.getElementById('canvas').hidden), true);
  assert.equal(await page.evaluate(() => localStorage.getItem('pebblewick.play_count')), '1');

  // The tap on Exit ends on the closing screen, not on its Reopen under the finger; a tap of
  // its own on Reopen starts the app again.
  await page.tap('#reopen');
  await page.waitForFunction(() => window.pebblewick?.stats().scene === 'Welcome', null,
    { timeout: 30000 });
  assert.deepEqual(session.phone.problems, []);
});
