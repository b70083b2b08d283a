// The viewer by hand on a phone: one finger dragged on the figure turns it and tilts it up to a
// limit, two fingers pinch its zoom up to a limit either way, a tap still presses a button, and
// a drag that begins on a button stays the button's.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  PagePoint, POINTS, ServerAndPhone, Settled, Shot, StartIntoGrid, Stats, Tap,
} from './phone.mjs';

const session = ServerAndPhone({
  start: async ({ server, phone }) => {
    await StartIntoGrid(phone.page, `${server.origin}/?ads=none`);
    await Tap(phone.page, POINTS.firstFigure);
  },
});

// Fingers through CDP touch events, each finger its own touch (ids 1, 2, …). `path` is a list
// of steps, each a list of canvas points, one for each finger: the first step puts them down,
// every later one moves them all, and then they all lift. Settles on the frames it caused.
async function Fingers(path) {
  const { page, cdp } = session.phone;
  const before = (await Stats(page)).frames;
  for (const [i, step] of path.entries()) {
    const touchPoints = [];
    for (const [id, point] of step.entries())
      touchPoints.push({ ...(await PagePoint(page, point)), id: id + 1 });
    await cdp.send('Input.dispatchTouchEvent', { type: i === 0 ? 'touchStart' : 'touchMove', touchPoints });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  return Settled(page, before);
}

// One finger from `from`, `steps` moves of (dx, dy) canvas units each.
function Drag(from, [dx, dy], steps = 6) {
  const path = [];
  for (let i = 0; i <= steps; ++i) path.push([[from[0] + dx * i, from[1] + dy * i]]);
  return Fingers(path);
}

// Two fingers on a line across the figure, `spreads` apart at each step in turn.
function Pinch(spreads) {
  const [x, y] = POINTS.middle;
  return Fingers(spreads.map((s) => [[x - s / 2, y], [x + s / 2, y]]));
}

test('one finger turns the figure sideways and tilts it up and down within a limit', async () => {
  const { page } = session.phone;
  const opened = await Shot(page);
  await Drag([260, 640], [30, 0]);
  const turned = await Shot(page);
  assert.ok(!turned.equals(opened), 'a sideways drag turns the figure');
  await Drag([360, 400], [0, 20], 3);
  const tilted = await Shot(page);
  assert.ok(!tilted.equals(turned), 'a drag downwards tilts it');
  // Half a degree a unit: 240 units more are past the 80 degrees of the limit.
  await Drag([360, 300], [0, 60], 4);
  const limit = await Shot(page);
  assert.ok(!limit.equals(tilted));
  await Drag([360, 300], [0, 60], 4);
  assert.ok((await Shot(page)).equals(limit), 'the tilt stops at its limit');
  assert.deepEqual(session.phone.problems, []);
});

test('two fingers pinch the zoom, closer and farther, each way up to a limit', async () => {
  const { page } = session.phone;
  const start = await Shot(page);
  await Pinch([120, 180]);
  const closer = await Shot(page);
  assert.ok(!closer.equals(start), 'spread fingers zoom');
  await Pinch([180, 120]);
  assert.ok((await Shot(page)).equals(start), 'back as it was: a pinch neither turns nor tilts');
  await Pinch([120, 180]);
  // Spread to three and more times their first distance: past the closest the zoom goes.
  await Pinch([100, 200, 300, 400]);
  const closest = await Shot(page);
  assert.ok(!closest.equals(closer));
  await Pinch([100, 300]);
  assert.ok((await Shot(page)).equals(closest), 'the zoom stops at its nearest');
  await Pinch([400, 300, 200, 100]);
  const farthest = await Shot(page);
  assert.ok(!farthest.equals(closest), 'fingers brought together zoom out');
  await Pinch([300, 100]);
  assert.ok((await Shot(page)).equals(farthest), 'the zoom stops at its farthest');
  assert.deepEqual(session.phone.problems, []);
});

test('a drag that begins on a button stays the button\'s; a tap presses it', async () => {
  const { page } = session.phone;
  const still = await Shot(page);
  // From Home over the figure and let go there: Home does not click and the figure does not turn.
  const stats = await Fingers([[POINTS.home], [[360, 1000]], [[300, 640]], [[200, 500]]]);
  assert.equal(stats.scene, 'Main');
  assert.ok((await Shot(page)).equals(still), 'nothing turned, nothing left pressed');
  await Tap(page, POINTS.home);
  assert.ok(!(await Shot(page)).equals(still), 'the tap on Home went back to the grid');
  assert.deepEqual(session.phone.problems, []);
});
