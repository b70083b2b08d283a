// The main screen in a phone browser: into the grid, paging with every button, a figure opened
// and turned with a held button and with two fingers on both, Home, the back gesture, and the
// sound setting through a reload; no console error on the way.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  FramesPast, PagePoint, POINTS, ServerAndPhone, Settled, Shot, StartIntoGrid, Stats, Tap, Touch,
} from './phone.mjs';

let url;

const session = ServerAndPhone({
  start: ({ server, phone }) => {
    url = `${server.origin}/?ads=none`;
    return StartIntoGrid(phone.page, url);
  },
});

test('a still page asks the browser for no animation frame', async () => {
  const { page } = session.phone;
  assert.ok(await page.isHidden('#loading'), 'the loading indicator is gone');
  await Settled(page);
  const asked = await page.evaluate(() => new Promise((resolve) => {
    // Counts the page's own requests while this watch runs on the browser's original function.
    const own = window.requestAnimationFrame.bind(window);
    let count = 0;
    window.requestAnimationFrame = (callback) => { ++count; return own(callback); };
    let frames = 0;
    const watch = () => {
      if (++frames < 60) return own(watch);
      window.requestAnimationFrame = own;
      resolve(count);
    };
    own(watch);
  }));
  assert.equal(asked, 0);
});

test('the grid pages with every button', async () => {
  const { page } = session.phone;
  const firstPage = await Shot(page);
  const stats = await Tap(page, POINTS.next);
  assert.ok(stats.pageChangeMs > 0, 'a page change is timed');
  const secondPage = await Shot(page);
  assert.ok(!secondPage.equals(firstPage), 'Next shows other figures');
  await Tap(page, POINTS.prev);
  assert.ok((await Shot(page)).equals(firstPage), 'Prev goes back to the first page');
  await Tap(page, POINTS.next);
  await Tap(page, POINTS.next);
  const thirdPage = await Shot(page);
  assert.ok(!thirdPage.equals(secondPage) && !thirdPage.equals(firstPage));
  await Tap(page, POINTS.first);
  assert.ok((await Shot(page)).equals(firstPage), 'First goes to the first page');
  // Shuffle may land on the page it left, once in hundreds of times.
  let shuffled = firstPage;
  for (let i = 0; i < 3 && shuffled.equals(firstPage); ++i) {
    await Tap(page, POINTS.shuffle);
    shuffled = await Shot(page);
  }
  assert.ok(!shuffled.equals(firstPage), 'Shuffle goes to another page');
  assert.deepEqual(session.phone.problems, []);
});

test('a figure opens in the viewer and turns while a button is held', async () => {
  const { page } = session.phone;
  await Tap(page, POINTS.firstFigure);
  const opened = await Shot(page);
  const held = await Touch(session.phone, [POINTS.rotateRight]);
  await FramesPast(page, (await Stats(page)).frames, 20);
  await held.lift();
  const still = await Settled(page);
  const turned = await Shot(page);
  assert.ok(!turned.equals(opened), 'the figure turned');
  assert.ok((await Settled(page)).frames === still.frames, 'no frame once the button is let go');
  assert.deepEqual(session.phone.problems, []);
});

test('two fingers hold both turn buttons, each until its own finger lifts', async () => {
  const { page } = session.phone;
  const fingers = await Touch(session.phone, [POINTS.rotateLeft, POINTS.rotateRight]);
  await FramesPast(page, (await Stats(page)).frames, 10);
  // The right finger lifts; the left one still holds its button, so the figure keeps turning.
  await fingers.lift([2]);
  await FramesPast(page, (await Stats(page)).frames, 10);
  const a = await Shot(page);
  await FramesPast(page, (await Stats(page)).frames, 10);
  const b = await Shot(page);
  assert.ok(!a.equals(b), 'still turning with the left button held');
  await fingers.lift();
  const stopped = await Settled(page);
  assert.equal((await Settled(page)).frames, stopped.frames);
  assert.deepEqual(session.phone.problems, []);
});

test('the sound setting survives a reload', async () => {
  const { page } = session.phone;
  const soundOn = await page.evaluate(() => localStorage.getItem('pebblewick.sound_is_on'));
  await Tap(page, POINTS.sound);
  const stored = await page.evaluate(() => localStorage.getItem('pebblewick.sound_is_on'));
  assert.notEqual(stored, soundOn);
  // The sound label inside its button's rounded corners: the title bar is translucent.
  const [a, b] = [await PagePoint(page, [532, 28]), await PagePoint(page, [672, 84])];
  const titleBar = { x: a.x, y: a.y, width: b.x - a.x, height: b.y - a.y };
  const label = await page.screenshot({ clip: titleBar });
  await StartIntoGrid(page, url);
  assert.equal(await page.evaluate(() => localStorage.getItem('pebblewick.sound_is_on')), stored);
  assert.ok((await page.screenshot({ clip: titleBar })).equals(label), 'the label shows it');
  assert.deepEqual(session.phone.problems, []);
});

test('Home goes back to the grid; the back gesture stays in the app', async () => {
  const { page } = session.phone;
  const grid = await Shot(page);
  await Tap(page, POINTS.firstFigure);
  assert.ok(!(await Shot(page)).equals(grid), 'the viewer is open');
  await Tap(page, POINTS.home);
  assert.ok((await Shot(page)).equals(grid), 'Home shows the same page of the grid');
  const address = page.url();
  await page.goBack();
  await Settled(page);
  assert.equal(page.url(), address);
  assert.equal((await Stats(page)).scene, 'Main');
  assert.deepEqual(session.phone.problems, []);
});
