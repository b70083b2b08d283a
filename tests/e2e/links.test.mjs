// Links from the page open in a new tab that has no handle back to the app, and the app goes on.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ServerAndPhone, Shot, StartIntoGrid, Stats, Tap, TapObject } from './phone.mjs';

const MORE = { open: [469, 56] };

const session = ServerAndPhone();

test('the privacy link opens in a new tab without an opener', async () => {
  const { page, context } = session.phone;
  // A page of our own server stands in for the privacy page: the test stays on loopback.
  const privacy = `${session.server.origin}/manifest.webmanifest`;
  await StartIntoGrid(page, `${session.server.origin}/?ads=none&privacy_url=${encodeURIComponent(privacy)}`);
  const grid = await Shot(page);
  await Tap(page, MORE.open);
  const opened = context.waitForEvent('page');
  await TapObject(page, 'panelMore/ButtonPrivacyClicked');
  const tab = await opened;
  await tab.waitForURL(privacy);
  assert.equal(await tab.evaluate(() => window.opener), null);
  assert.ok((await Shot(page)).equals(grid), 'the More panel closed and the app is as it was');
  assert.equal((await Stats(page)).scene, 'Main');
  assert.deepEqual(session.phone.problems, []);
});
