// Every press shows on the page: a mouse resting on a button tints it with one frame and a mouse
// moving over the same button draws none, a finger held on a button shows it pressed, and
// nothing stays tinted once the mouse moves off a button or out of the page, or the finger lifts.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  PagePoint, POINTS, ServerAndPhone, Settled, StartIntoGrid, Stats, Touch,
} from './phone.mjs';

const session = ServerAndPhone({
  start: ({ server, phone }) => StartIntoGrid(phone.page, `${server.origin}/?ads=none`),
});

// The grid's bottom bar as the page shows it.
async function Bar(page) {
  const [a, b] = [await PagePoint(page, [0, 1130]), await PagePoint(page, [720, 1280])];
  return page.screenshot({ clip: { x: a.x, y: a.y, width: b.x - a.x, height: b.y - a.y } });
}

async function MouseTo(page, point) {
  const p = await PagePoint(page, point);
  await page.mouse.move(p.x, p.y);
}

test('a resting mouse tints the button under it with one frame, and only a change draws', async () => {
  const { page } = session.phone;
  const rest = await Bar(page);
  const still = await Stats(page);
  await MouseTo(page, POINTS.next);
  const hovered = await Settled(page, still.frames);
  assert.equal(hovered.frames, still.frames + 1, 'one frame for the hover');
  const tinted = await Bar(page);
  assert.ok(!tinted.equals(rest), 'Next shows the hover');
  await MouseTo(page, [POINTS.next[0] + 20, POINTS.next[1] + 10]);
  await MouseTo(page, [POINTS.next[0] - 20, POINTS.next[1] - 10]);
  await MouseTo(page, POINTS.middle);  // off every button: at rest again
  const left = await Settled(page, hovered.frames);
  assert.equal(left.frames, hovered.frames + 1, 'moves over the same button drew nothing');
  assert.ok((await Bar(page)).equals(rest));

  // The mouse goes out of the page (which a test's mouse cannot do) from over Next.
  await MouseTo(page, POINTS.next);
  const again = await Settled(page, left.frames);
  assert.ok((await Bar(page)).equals(tinted));
  await page.dispatchEvent('#canvas', 'pointerleave', { pointerType: 'mouse', pointerId: 1 });
  await Settled(page, again.frames);
  assert.ok((await Bar(page)).equals(rest), 'out of the page, no hover');
  assert.deepEqual(session.phone.problems, []);
});

test('a finger held on a button shows it pressed, and lifting leaves no look behind', async () => {
  const { page } = session.phone;
  const rest = await Bar(page);
  const before = (await Stats(page)).frames;
  // Prev on the first page does nothing but its click: the bar is all that can change.
  const finger = await Touch(session.phone, [POINTS.prev]);
  await Settled(page, before);
  const pressed = await Bar(page);
  assert.ok(!pressed.equals(rest), 'Prev shows the press while the finger is down');
  await finger.lift();
  await Settled(page, (await Stats(page)).frames);
  assert.ok((await Bar(page)).equals(rest), 'a finger leaves no hover');
  assert.deepEqual(session.phone.problems, []);
});
