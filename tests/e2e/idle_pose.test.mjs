// The viewer's idle pose on a phone: asked for in the address, the page draws frame after frame
// while the viewer shows and falls asleep back in the grid; under automation without asking, or
// where the browser asks for reduced motion, the viewer is as still as any screen.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  FramesPast, PagePoint, POINTS, ServerAndPhone, StartIntoGrid, Stats, Tap, WithPhone,
} from './phone.mjs';

const session = ServerAndPhone({ phone: false });

// A phone of its own on the grid, with the page's media features `media`.
function OnGrid(query, media, run) {
  return WithPhone(async ({ page }) => {
    await page.emulateMedia(media);
    await StartIntoGrid(page, `${session.server.origin}/?ads=none${query}`);
    return run(page);
  });
}

test('asked for, the viewer keeps drawing and the grid is still again after Home', () =>
  OnGrid('&idle_pose=on', {}, async (page) => {
    const before = (await Stats(page)).frames;
    const p = await PagePoint(page, POINTS.firstFigure);
    await page.touchscreen.tap(p.x, p.y);
    await FramesPast(page, before, 90);
    assert.equal((await Stats(page)).asleep, false, 'the viewer moves');
    const home = await Tap(page, POINTS.home);  // settles: the grid draws nothing more
    assert.equal(home.asleep, true);
  }));

for (const [name, query, media] of [
  ['a page under automation that does not ask for it', '', {}],
  ['a browser that asks for reduced motion', '&idle_pose=on', { reducedMotion: 'reduce' }],
]) {
  test(`the viewer is still for ${name}`, () =>
    OnGrid(query, media, async (page) => {
      // Settles: once the tap's frames are drawn nothing waits for another.
      const viewer = await Tap(page, POINTS.firstFigure);
      assert.equal(viewer.asleep, true);
      assert.equal(viewer.scene, 'Main');
    }));
}
