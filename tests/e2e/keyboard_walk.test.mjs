// The keyboard alone on a phone browser, no pointer at all: from the welcome screen to the grid,
// the next page, a skin opened, added to the favorites and saved to the gallery (a download
// here), and back to the grid. At each step the app's focus is where the table says, the page's
// focus is on the mirror's element of that control, and Chromium's accessibility tree has the
// same node focused, under the control's spoken name: one focus for the app, the page and a
// screen reader.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ServerAndPhone, Settled, Stats } from './phone.mjs';

const session = ServerAndPhone();

// Each step: the keys, then the focused control (its drive name and what a screen reader calls
// it; null for none), then what the player sees (objects and their text, or whether they show),
// which the step waits for.
const WALK = [
  [[], null, ['tapToContinueText', true]],
  [['Enter'], null, ['panelIndex', true]],
  [['Shift+Tab'], ['ButtonNextPressed', 'Next page'], ['characters[0]/label', '# 1']],
  // The figures of the new page take the focus once their skins are here.
  [['Enter'], ['ButtonNextPressed', 'Next page'], ['characters[0]/label', '# 7'],
    ['characters[5]/body', true]],
  [Array(4).fill('Tab'), ['characters[0]', 'Skin # 7'], ['panelIndex', true]],
  [['Enter'], ['ButtonShowFavoritePressed', 'Favorites'], ['characterShow/label', '# 7']],
  [Array(4).fill('Tab'), ['ButtonAddFavoritePressed', 'Favorite'], ['panelShow', true]],
  [['Space'], ['PanelAlert.Hide', 'OK'], ['panelAlert/line1', 'Skin is added!']],
  [['Enter'], ['ButtonFavoriteSkinPresssed[0]', 'Skin # 7'], ['panelFavorite', true]],
  [['Shift+Tab'], ['ButtonClosePanelFavoritePressed', 'Close'], ['panelFavorite', true]],
  [['Enter'], ['ButtonAddFavoritePressed', 'Favorite'], ['panelFavorite', false]],
  [['Shift+Tab'], ['ButtonSavePressed', 'Save'], ['panelShow', true]],
  [['Enter'], ['ButtonSaveGalleryPressed', 'Save to Gallery'], ['panelSaveAndroid', true]],
  [['Enter'], ['PanelAlert.Hide', 'OK'], ['panelAlert/line1', 'Skin Saved.']],
  [['Enter'], ['ButtonSavePressed', 'Save'], ['panelSaveAndroid', false]],
  [Array(5).fill('Tab'), ['ButtonHomePressed', 'Home'], ['panelShow', true]],
  [['Enter'], ['characters[0]', 'Skin # 7'], ['characters[0]/label', '# 7']],
];

// The page's focused element of the mirror: [the last name of its path, its words], or null.
const PageFocus = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e?.dataset.path ? [e.dataset.path.split('/').pop(), e.textContent] : null;
});

// The name of the node the accessibility tree has focused, where it is one of the mirror's.
async function ReaderFocus({ cdp }) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const focused = nodes.filter((n) => !n.ignored && n.role?.value === 'button' &&
    n.properties?.some((p) => p.name === 'focused' && p.value.value));
  return focused.map((n) => n.name?.value);
}

function Sees(page, sights) {
  return page.waitForFunction((all) => all.every(([path, want]) => {
    const state = window.pebblewick.state(path);
    return typeof want === 'boolean' ? state?.visible === want : state?.text === want;
  }), sights, { timeout: 30000 });
}

test('welcome to a saved favorite and back to the grid by keys alone', async () => {
  const { page, problems } = session.phone;
  await page.goto(`${session.server.origin}/?ads=none`);
  await page.waitForFunction(() => window.pebblewick.state('tapToContinueText')?.visible, null,
    { timeout: 60000 });
  await Settled(page);
  const download = page.waitForEvent('download', { timeout: 120000 });
  download.catch(() => {});  // awaited below; a walk that fails before it leaves it unsettled
  for (const [step, [keys, focus, ...sights]] of WALK.entries()) {
    for (const key of keys) {
      const before = (await Stats(page)).frames;
      await page.keyboard.press(key);
      await Settled(page, before);
    }
    const where = `step ${step} (${keys.join(' ') || 'start'})`;
    await Sees(page, sights);
    await Settled(page);
    assert.deepEqual(await PageFocus(page), focus, `${where}: the page's focus`);
    assert.deepEqual(await ReaderFocus(session.phone), focus ? [focus[1]] : [],
      `${where}: the screen reader's focus`);
  }
  assert.equal((await download).suggestedFilename(), 'Skin6.png');
  assert.equal(await page.evaluate(() => localStorage.getItem('pebblewick.favorited_ids')), '"6"');
  assert.deepEqual(problems, []);
});
