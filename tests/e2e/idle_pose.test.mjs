// The viewer's idle pose on a phone: asked for in the address, the page draws frame after frame
// while the viewer shows and falls asleep back in the grid; under automation without asking, or
// where the browser asks for reduced motion, the viewer is as still as any screen.
import assert from 'node:assert/strict';
import { after, test } from 'node:test';
import { FramesPast, OpenPhone, PagePoint, POINTS, Settled, StartIntoGrid, StartServer, Stats, Tap } from './phone.mjs';

let server;
const phones = [];

after(async () => {
  for (const phone of phones) await phone.browser.close();
  await server?.stop();
});

async function Phone(query, media = {}) {
  server ??= await StartServer();
  const phone = await OpenPhone();
  phones.push(phone);
  await phone.page.emulateMedia(media);
  await StartIntoGrid(phone.page, `${server.origin}/?ads=none${query}`);
  return phone.page;
}

test('asked for, the viewer keeps drawing and the grid is still again after Home', async () => {
  const page = await Phone('&idle_pose=on');
  const before = (await Stats(page)).frames;
  const p = await PagePoint(page, POINTS.firstFigure);
  await page.touchscreen.tap(p.x, p.y);
  await FramesPast(page, before, 90);
  assert.equal((await Stats(page)).asleep, false, 'the viewer moves');
  const home = await Tap(page, POINTS.home);  // settles: the grid draws nothing more
  assert.equal(home.asleep, true);
});

for (const [name, query, media] of [
  ['a page under automation that does not ask for it', '', {}],
  ['a browser that asks for reduced motion', '&idle_pose=on', { reducedMotion: 'reduce' }],
]) {
  test(`the viewer is still for ${name}`, async () => {
    const page = await Phone(query, media);
    // Settles: once the tap's frames are drawn nothing waits for another.
    const viewer = await Tap(page, POINTS.firstFigure);
    assert.equal(viewer.asleep, true);
    assert.equal(viewer.scene, 'Main');
  });
}
