// The key table in a phone browser with a keyboard: every key of the app's own table
// (window.pebblewick.keys()) that the page takes by its browser name does what the table says on
// the welcome screen, the grid, the viewer or an alert, as the desktop's do (the drive test
// covers each key in every place), and on the control the focus ring is on; no console error on
// the way.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { POINTS, ServerAndPhone, Settled, State, Stats, Tap } from './phone.mjs';

const session = ServerAndPhone();
const pressed = new Set();


async function Key(page, key) {
  const before = (await Stats(page)).frames;
  await page.keyboard.press(key === ' ' ? 'Space' : key);
  pressed.add(key);
  return Settled(page, before);
}

async function TapObject(page, path) {
  const { rect } = await State(page, path);
  return Tap(page, [rect[0] + rect[2] / 2, rect[1] + rect[3] / 2]);
}

const Label = async (page) => (await State(page, 'characters[0]/label')).text;
const Visible = async (page, path) => (await State(page, path)).visible;
const Body = async (page) => (await State(page, 'characterShow/body')).euler;
const Turned = (before, after) => ((after - before + 540) % 360) - 180;

test('every key of the table does on the web what the table says', async () => {
  const { page } = session.phone;
  await page.goto(`${session.server.origin}/?ads=none`);
  await page.waitForFunction(() => window.pebblewick.stats().scene === 'Welcome', null,
    { timeout: 60000 });
  await Settled(page);
  const table = await page.evaluate(() => window.pebblewick.keys());
  await Key(page, ' ');
  await page.waitForFunction(() => window.pebblewick.stats().scene === 'Main', null,
    { timeout: 30000 });
  await Settled(page);

  // The grid.
  for (const [key, label] of [['ArrowRight', '# 7'], ['ArrowLeft', '# 1'], ['PageDown', '# 7'],
    ['PageUp', '# 1'], ['ArrowRight', '# 7'], ['Home', '# 1']]) {
    await Key(page, key);
    assert.equal(await Label(page), label, key);
  }
  // The focus ring: Shift+Tab from nowhere rings the last control, Next, and Tab goes on around
  // to the first; Enter and Space press the ringed one. The browser's own focus is on the page's
  // mirror of the ringed control (never moved by the browser's Tab), and the number entry still
  // has Enter while it shows (below).
  const browserFocus = () => page.evaluate(() => document.activeElement?.dataset.path ?? null);
  await Key(page, 'Shift+Tab');
  await Key(page, 'Enter');
  assert.equal(await Label(page), '# 7', 'Shift+Tab rang Next');
  await Key(page, 'Tab');
  await Key(page, 'Shift+Tab');
  await Key(page, ' ');
  assert.equal(await Label(page), '# 13', 'Tab went round and Shift+Tab back to Next');
  assert.match(await browserFocus(), /\/ButtonNextPressed$/, 'the page\'s focus is the app\'s');
  await Key(page, 'Home');
  for (let d = 0; d <= 9; ++d) {
    await Key(page, String(d));
    assert.equal((await State(page, 'jumpEntry')).text, `Skin # ${d}`);
    await Key(page, 'Escape');
    assert.ok(!(await Visible(page, 'jumpEntry')), 'Escape closes the number');
  }
  await Key(page, '1');
  await Key(page, '3');
  await Key(page, 'Backspace');
  assert.equal((await State(page, 'jumpEntry')).text, 'Skin # 1');
  await Key(page, '2');
  await Key(page, 'Enter');
  assert.ok(!(await Visible(page, 'jumpEntry')));
  assert.equal(await Label(page), '# 7', 'skin 12 is on the second page');
  for (const key of ['F1', '?']) {
    await Key(page, key);
    assert.ok(await Visible(page, 'panelKeys'), key);
    await TapObject(page, 'ButtonClosePanelKeysPressed');
    assert.ok(!(await Visible(page, 'panelKeys')));
  }

  // The viewer.
  await Tap(page, POINTS.firstFigure);
  assert.ok(await Visible(page, 'panelShow'));
  for (const [key, axis, sign] of [['ArrowRight', 1, 1], ['ArrowLeft', 1, -1], ['ArrowUp', 0, -1],
    ['ArrowDown', 0, 1]]) {
    const before = (await Body(page))[axis];
    await Key(page, key);
    assert.ok(sign * Turned(before, (await Body(page))[axis]) > 0, key);
  }
  await Key(page, 'ArrowUp');
  await Key(page, 'Home');
  assert.ok(Math.abs(Turned(0, (await Body(page))[0])) < 1e-3, 'Home takes back the tilt');
  await Key(page, 'Backspace');
  assert.ok(!(await Visible(page, 'panelShow')), 'Backspace goes back to the grid');

  // Alerts: adding a favorite, then taking it off again.
  await Tap(page, POINTS.firstFigure);
  await TapObject(page, 'ButtonAddFavoritePressed');
  assert.ok(await Visible(page, 'panelAlert'));
  await Key(page, 'Enter');
  assert.ok(!(await Visible(page, 'panelAlert')), 'Enter is the alert\'s OK');
  assert.ok(await Visible(page, 'panelFavorite'), 'and its follow-up came');
  await Key(page, 'Escape');
  assert.ok(await Visible(page, 'panelExit'), 'Escape brings the exit prompt over a panel');
  await TapObject(page, 'ButtonClosePanelExitPressed');
  await TapObject(page, 'ButtonClosePanelFavoritePressed');
  await TapObject(page, 'ButtonAddFavoritePressed');
  assert.ok(await Visible(page, 'panelAlert'));
  await Key(page, ' ');
  assert.ok(!(await Visible(page, 'panelAlert')), 'Space is the alert\'s OK too');

  // Every key the page takes by name, with something to do in one of these places, was tried.
  const places = ['welcome', 'grid', 'viewer', 'alert', 'ring'];
  for (const row of table)
    for (const key of row.keys)
      if (key.browser && places.some((p) => row.does[p]))
        assert.ok(pressed.has(key.browser), `${row.label}: ${key.browser} was not tried`);
  for (const typed of table.map((row) => row.typed).filter((t) => t))
    assert.ok(pressed.has(typed), `${typed} was not typed`);
  assert.deepEqual(session.phone.problems, []);
});
