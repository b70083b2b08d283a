// Offline: after a first visit the service worker holds every file, so the app starts and pages
// with the server stopped.
import assert from 'node:assert/strict';
import { after, test } from 'node:test';
import { OpenPhone, POINTS, Shot, StartIntoGrid, StartServer, Tap } from './phone.mjs';

let server, phone;

after(async () => {
  await phone?.browser.close();
  await server?.stop();
});

test('a second visit works with the server stopped', async () => {
  server = await StartServer();
  phone = await OpenPhone();
  const { page } = phone;
  const url = `${server.origin}/?ads=none`;
  await StartIntoGrid(page, url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await server.stop();
  server = null;
  await StartIntoGrid(page, url);
  const grid = await Shot(page);
  await Tap(page, POINTS.next);
  assert.ok(!(await Shot(page)).equals(grid), 'Next pages offline');
  assert.deepEqual(phone.problems, []);
});
