// The text size on a phone: chosen in More, every text is drawn at it at once and the page opens
// at it again after a reload; where the player has not chosen, the browser's own default font
// size (its text size setting) picks the size the page opens at.
import assert from 'node:assert/strict';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { chromium } from 'playwright-core';
import {
  FindChromium, PHONE, ServerAndPhone, StartIntoGrid, State, TapObject,
} from './phone.mjs';

const session = ServerAndPhone();
const TEXT_SIZE = 'panelMore/ButtonTextSizeClicked/currentTextSizeText';
const LONGEST_ROW = 'panelMore/ButtonSaveMCPCPressed';


test('160 % chosen in More grows the texts at once and is kept across a reload', async () => {
  const { page } = session.phone;
  await StartIntoGrid(page, `${session.server.origin}/?ads=none`);
  await TapObject(page, 'ButtonMorePressed');
  assert.equal((await State(page, TEXT_SIZE)).text, 'Text size : 100 %');
  const usual = (await State(page, LONGEST_ROW)).rect;
  for (const percent of [130, 160]) {
    await TapObject(page, 'ButtonTextSizeClicked');
    assert.equal((await State(page, TEXT_SIZE)).text, `Text size : ${percent} %`);
  }
  const large = (await State(page, LONGEST_ROW)).rect;
  assert.ok(large[3] > usual[3] * 1.4, `its label takes two lines: ${usual} → ${large}`);

  await StartIntoGrid(page, `${session.server.origin}/?ads=none`);
  await TapObject(page, 'ButtonMorePressed');
  assert.equal((await State(page, TEXT_SIZE)).text, 'Text size : 160 %');
  assert.deepEqual((await State(page, LONGEST_ROW)).rect, large);
});

// Chromium's own font size setting, as its profile keeps it.
async function WithDefaultFontSize(px, run) {
  const profile = mkdtempSync(path.join(tmpdir(), 'pw-font-size-'));
  try {
    mkdirSync(path.join(profile, 'Default'));
    writeFileSync(path.join(profile, 'Default', 'Preferences'),
      JSON.stringify({ webkit: { webprefs: { default_font_size: px } } }));
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: FindChromium(), viewport: PHONE, deviceScaleFactor: 2, isMobile: true,
      hasTouch: true, args: ['--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync'],
    });
    try {
      return await run(await context.newPage());
    } finally {
      await context.close();
    }
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
}

for (const [px, percent] of [[16, 100], [20, 130], [24, 160]]) {
  test(`a browser whose default font size is ${px} px opens at ${percent} %`, () =>
    WithDefaultFontSize(px, async (page) => {
      await StartIntoGrid(page, `${session.server.origin}/?ads=none`);
      await TapObject(page, 'ButtonMorePressed');
      assert.equal((await State(page, TEXT_SIZE)).text, `Text size : ${percent} %`);
    }));
}
