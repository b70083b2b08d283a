// Offline: after a first visit the service worker holds every file, so the app starts and pages
// with the server stopped.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { POINTS, ServerAndPhone, Shot, StartIntoGrid, Tap } from './phone.mjs';

const session = ServerAndPhone();

test('a second visit works with the server stopped', async () => {
  const { page } = session.phone;
  const url = `${session.server.origin}/?ads=none`;
  await StartIntoGrid(page, url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await session.server.stop();
  session.server = null;
  await StartIntoGrid(page, url);
  const grid = await Shot(page);
  await Tap(page, POINTS.next);
  assert.ok(!(await Shot(page)).equals(grid), 'Next pages offline');
  assert.deepEqual(session.phone.problems, []);
});
