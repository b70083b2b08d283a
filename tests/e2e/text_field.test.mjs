// Typing a report reason on a phone: a tap on the reason box focuses the page's own text field
// within the tap (so a phone opens its keyboard), and what the browser writes into that field
// reaches the app's box: typed letters, an input method's composition while it is composed and
// once committed, emoji, a paste, and the caret moved by a key. Enter leaves the box, Tab too and
// Shift+Tab comes back; Close keeps the text in both; the report carries it; the outcome clears
// both.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { POINTS, ServerAndPhone, Settled, StartIntoGrid, Stats, Tap } from './phone.mjs';

const REPORT = { open: [116, 280], reason: [360, 610], submit: [360, 796], close: [360, 894], dismiss: [360, 788] };
const PLACEHOLDER = 'Tap to tell us why (optional)';

const session = ServerAndPhone({
  start: async ({ server, phone }) => {
    await phone.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.origin });
    const base = encodeURIComponent(server.origin);
    await StartIntoGrid(phone.page, `${server.origin}/?ads=none&report_service_base=${base}`);
  },
});

// What the app's box shows (its text, or the placeholder while empty), once the app has drawn
// what came before and fallen asleep.
async function BoxText(page, frames) {
  await Settled(page, frames);
  return (await page.evaluate(() => window.pebblewick.state('panelReportSkin/reportReasonsInput'))).text;
}

const Field = (page) => page.evaluate(() => {
  const field = document.getElementById('text-field');
  return { focused: document.activeElement === field, value: field.value };
});

// Does `step`, then waits for the app's frame of it.
async function Step(page, step) {
  const frames = (await Stats(page)).frames;
  await step();
  return BoxText(page, frames);
}

test('what the browser writes into the page field reaches the report box and the report', async () => {
  const { server, phone } = session;
  const { page, cdp } = phone;
  await Tap(page, POINTS.firstFigure);
  await Tap(page, REPORT.open);
  assert.equal(await BoxText(page), PLACEHOLDER);
  await Tap(page, REPORT.reason);
  assert.equal((await Field(page)).focused, true, 'the tap focused the page field: the keyboard opens');

  assert.equal(await Step(page, () => page.keyboard.type('Zoë, ')), 'Zoë, ');
  assert.equal(await Step(page, () => cdp.send('Input.imeSetComposition', { text: 'にほ', selectionStart: 2, selectionEnd: 2 })),
    'Zoë, にほ', 'the composition shows while it is composed');
  assert.equal(await Step(page, () => cdp.send('Input.insertText', { text: '日本' })), 'Zoë, 日本', 'committed');
  assert.equal(await Step(page, () => cdp.send('Input.insertText', { text: ' 🙂' })), 'Zoë, 日本 🙂');
  await page.evaluate(() => navigator.clipboard.writeText(' pasted'));
  assert.equal(await Step(page, () => page.keyboard.press('Control+V')), 'Zoë, 日本 🙂 pasted');
  assert.equal(await Step(page, () => page.keyboard.press('Home').then(() => page.keyboard.type('A '))),
    'A Zoë, 日本 🙂 pasted', 'typed at the caret the field moved');
  const reason = 'A Zoë, 日本 🙂 pasted';
  assert.equal((await Field(page)).value, reason, 'one text in both');

  assert.equal(await Step(page, () => page.keyboard.press('Enter')), reason);
  assert.equal((await Field(page)).focused, false, 'Enter leaves the box, and the keyboard closes');
  assert.equal(await Step(page, () => page.keyboard.type('x')), reason, 'keys after it type nothing');

  await Tap(page, REPORT.close);
  await Tap(page, REPORT.open);
  assert.equal(await BoxText(page), reason, 'Close keeps the text');
  await Tap(page, REPORT.reason);
  assert.deepEqual(await Field(page), { focused: true, value: reason }, 'and the page field holds it');
  // Tab leaves the box for the next control, as it leaves a page's field; Shift+Tab comes back.
  assert.equal(await Step(page, () => page.keyboard.press('Tab')), reason);
  assert.equal((await Field(page)).focused, false, 'Tab left the page field');
  assert.equal(await Step(page, () => page.keyboard.type('x')), reason, 'and the box has no keys');
  assert.equal(await Step(page, () => page.keyboard.press('Shift+Tab')), reason);
  assert.equal(await Step(page, () => page.keyboard.press('End').then(() => page.keyboard.type('!'))),
    `${reason}!`, 'back in the box');
  assert.equal(await Step(page, () => page.keyboard.press('Backspace')), reason);

  await Tap(page, REPORT.submit);
  for (let i = 0; i < 600 && server.reports().length === 0; ++i)
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
  assert.deepEqual(server.reports(), [{ action: 'report_skin', skin_id: 0, reason }]);
  await Settled(page);
  await Tap(page, REPORT.dismiss);
  await Tap(page, REPORT.open);
  assert.equal(await BoxText(page), PLACEHOLDER, 'the outcome cleared the box');
  await Tap(page, REPORT.reason);
  assert.deepEqual(await Field(page), { focused: true, value: '' }, 'and the page field');
  assert.deepEqual(phone.problems, []);
});
