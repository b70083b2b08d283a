// Touch targets: on every screen a player reaches, each button takes presses over at least
// 44 × 44 CSS pixels (a fingertip, as the phones' own guidelines have it), at the smallest common
// phone viewport and at a common large one, and no two buttons of one layer take the same point
// (a button may take presses beyond what it draws). The table of every button's hit area in CSS
// pixels (each where it first shows) is printed as the test's diagnostics.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  FramesPast, OpenPhone, PagePoint, POINTS, ServerAndPhone, Settled, StartIntoGrid, Stats, Tap,
} from './phone.mjs';

const FINGER_CSS = 44;
const VIEWPORTS = [{ width: 360, height: 640 }, { width: 390, height: 844 }];

// Taps the button whose path ends in `name` at the middle of what it draws, then waits for the
// app's frames of it (while a slideshow runs the app never falls asleep: only for a frame).
async function Press(page, name, settle = true) {
  const buttons = await page.evaluate(() => window.pebblewick.buttons());
  const button = buttons.find((b) => b.path.endsWith('/' + name));
  assert.ok(button, `no button ${name} on show`);
  const [x, y, w, h] = button.drawn;
  if (settle) return Tap(page, [x + w / 2, y + h / 2]);
  const frames = (await Stats(page)).frames;
  const p = await PagePoint(page, [x + w / 2, y + h / 2]);
  await page.touchscreen.tap(p.x, p.y);
  return FramesPast(page, frames, 2);
}

async function PressAll(page, names) {
  for (const name of names) await Press(page, name);
}

const Visible = (page, name) => page.evaluate((n) => window.pebblewick.state(n)?.visible, name);

// Each screen: how it is reached from the one before, and the panel that must show on it. The
// slideshow of "How to use a skin" keeps a timer running from then on, so it comes last.
const WALK = [
  { screen: 'grid', shows: 'panelIndex', go: async () => {} },
  { screen: 'favorites', shows: 'panelFavorite', go: (page) => Press(page, 'ButtonShowFavoritePressed') },
  {
    screen: 'exit', shows: 'panelExit',
    go: async (page) => {
      await Press(page, 'ButtonClosePanelFavoritePressed');
      const frames = (await Stats(page)).frames;
      await page.goBack();  // the back gesture
      await Settled(page, frames);
    },
  },
  {
    screen: 'viewer', shows: 'panelShow',
    go: (page) => Press(page, 'ButtonClosePanelExitPressed').then(() => Tap(page, POINTS.firstFigure)),
  },
  { screen: 'save', shows: 'panelSaveAndroid', go: (page) => Press(page, 'ButtonSavePressed') },
  {
    screen: 'report', shows: 'panelReportSkin',
    go: (page) => PressAll(page, ['ButtonClosePanelSavePressed', 'ButtonReportSkinPressed']),
  },
  {
    screen: 'alert', shows: 'panelAlert',
    go: (page) => PressAll(page, ['ButtonClosePanelReportSkinPressed', 'ButtonAddFavoritePressed']),
  },
  {
    screen: 'more', shows: 'panelMore',
    go: async (page) => {
      await Press(page, 'PanelAlert.Hide');
      if (await Visible(page, 'panelFavorite')) await Press(page, 'ButtonClosePanelFavoritePressed');
      await Press(page, 'ButtonMorePressed');
    },
  },
  { screen: 'about', shows: 'panelAbout', go: (page) => Press(page, 'ButtonAboutPressed') },
  { screen: 'how to use a skin', shows: 'panelGuidelineIOS', go: (page) => Press(page, 'PanelGuidelineIOS.Show', false) },
];

// CSS pixels a canvas unit covers: the canvas is fitted into the page whole.
function CssPerUnit(page) {
  return page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return Math.min(r.width / 720, r.height / 1280);
  });
}

function Overlap(a, b) {
  const w = Math.min(a[0] + a[2], b[0] + b[2]) - Math.max(a[0], b[0]);
  const h = Math.min(a[1] + a[3], b[1] + b[3]) - Math.max(a[1], b[1]);
  return w > 0 && h > 0;
}

const session = ServerAndPhone({ phone: false });

for (const viewport of VIEWPORTS) {
  test(`every button takes a fingertip and none overlaps another at ${viewport.width}×${viewport.height}`, async (t) => {
    const phone = await OpenPhone(viewport);
    try {
      const { page } = phone;
      await StartIntoGrid(page, `${session.server.origin}/?ads=none`);
      const scale = await CssPerUnit(page);
      const rows = [], listed = new Set();
      for (const { screen, shows, go } of WALK) {
        t.diagnostic(`to ${screen}`);
        await go(page);
        assert.equal(await Visible(page, shows), true,
          `${screen}: ${shows} shows`);
        const buttons = await page.evaluate(() => window.pebblewick.buttons());
        assert.ok(buttons.length > 0, `${screen}: buttons on show`);
        for (const b of buttons) {
          const [w, h] = [b.hit[2] * scale, b.hit[3] * scale];
          if (!listed.has(b.path))
            rows.push(`${screen.padEnd(18)} ${b.path.padEnd(56)} ${w.toFixed(1).padStart(6)} × ${h.toFixed(1).padStart(5)}`);
          listed.add(b.path);
          assert.ok(w >= FINGER_CSS - 1e-3 && h >= FINGER_CSS - 1e-3,
            `${screen}: ${b.path} takes presses over ${w.toFixed(1)} × ${h.toFixed(1)} CSS px`);
        }
        for (const [i, a] of buttons.entries())
          for (const b of buttons.slice(i + 1))
            if (a.layer === b.layer)
              assert.ok(!Overlap(a.hit, b.hit), `${screen}: ${a.path} ${a.hit} and ${b.path} ${b.hit} overlap`);
      }
      t.diagnostic(`hit areas in CSS px at ${viewport.width}×${viewport.height}:\n${rows.join('\n')}`);
      assert.deepEqual(phone.problems, []);
    } finally {
      await phone.browser.close();
    }
  });
}
