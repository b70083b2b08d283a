// The page as a screen reader reads it (Chromium's accessibility tree through CDP): on every
// screen and panel the buttons and texts a table names, and nothing of the screen under a panel;
// an alert's lines in the polite live region; a shown ad's × alone; every element where its
// widget is drawn, before and after the page changes shape; a focus moved by a screen reader is
// the app's; and a still screen with the mirror in place asks for no animation frame and
// touches no element. Screens are reached by pressing the mirror's own
// elements, as a screen reader presses them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { FramesPast, PagePoint, POINTS, ServerAndPhone, Settled, Stats } from './phone.mjs';

const session = ServerAndPhone();

// Every node of the tree that a screen reader sees: {role, name, under} where `under` lists the
// roles of its ancestors.
async function Tree({ cdp }) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const seen = [];
  for (const n of nodes) {
    if (n.ignored) continue;
    const under = [];
    for (let p = byId.get(n.parentId); p; p = byId.get(p.parentId)) under.push(p.role?.value);
    seen.push({ role: n.role?.value, name: n.name?.value ?? '', under });
  }
  return seen;
}

const Buttons = (tree) => tree.filter((n) => n.role === 'button').map((n) => n.name);
// Texts of the screen itself: not a button's words, not read out.
const Texts = (tree) => tree.filter((n) => n.role === 'StaticText' &&
  !n.under.includes('button') && !n.under.includes('status')).map((n) => n.name);
const ReadOut = (tree) => tree.filter((n) => n.role === 'StaticText' && n.under.includes('status'))
  .map((n) => n.name);
const TextBoxes = (tree) => tree.filter((n) => n.role === 'textbox' && n.name).map((n) => n.name);

// A screen reader's press on the mirror's button of that name; settles on what it set off.
async function Press(page, name) {
  const before = (await Stats(page)).frames;
  await page.getByRole('button', { name, exact: true }).dispatchEvent('click');
  return Settled(page, before);
}

async function Key(page, key) {
  const before = (await Stats(page)).frames;
  await page.keyboard.press(key);
  return Settled(page, before);
}

// Each step, from the screen the one before it left: how it is reached, and what then must be
// there (buttons, texts, text boxes, lines read out) and what must not.
const WALK = [
  ['welcome', null, { buttons: ['Tap to continue'], texts: ['Pebblewick', '2021 skins for your player'] }],
  ['grid', (p) => Press(p, 'Tap to continue'), {
    buttons: ['Favorites', 'Menu', 'Sound on', 'Skin # 1', 'Skin # 6', 'First page',
      'Previous page', 'Shuffle', 'Next page'],
    texts: ['Pebblewick', '1 / 337'],
    absent: ['Tap to continue', 'Home'],
  }],
  ['next page', (p) => Press(p, 'Next page'), {
    buttons: ['Skin # 7', 'Skin # 12'], texts: ['2 / 337'], absent: ['Skin # 1'],
  }],
  ['viewer', (p) => Press(p, 'Skin # 8'), {
    buttons: ['Turn left', 'Home', 'Turn right', 'Favorite', 'Save', 'Report', 'Favorites',
      'Menu'],
    texts: ['# 8'],
    absent: ['Next page', 'Skin # 7'],
  }],
  ['save panel', (p) => Press(p, 'Save'), {
    buttons: ['Save to Gallery', 'Share', 'Close'], absent: ['Home', 'Menu', '# 8'],
  }],
  ['report panel', async (p) => { await Press(p, 'Close'); await Press(p, 'Report'); }, {
    buttons: ['Submit', 'Close'], boxes: [/./], absent: ['Home'],
  }],
  ['alert', async (p) => { await Press(p, 'Close'); await Press(p, 'Favorite'); }, {
    buttons: ['OK'], readOut: ['Skin is added!', 'Skin is added to favorite.'],
    absent: ['Home', 'Favorite'],
  }],
  ['favorites panel', (p) => Press(p, 'OK'), {
    buttons: ['Skin # 8', 'Empty slot', 'Export pack', 'Share', 'Close'], texts: ['Favorites'],
    readOut: [], absent: ['Menu', 'OK'],
  }],
  ['More panel', async (p) => { await Press(p, 'Close'); await Press(p, 'Menu'); }, {
    buttons: ['Rate us', 'Privacy Policy', 'About', 'Open skin', 'Text size : 100 %', 'Close'],
    texts: ['More'], absent: ['Home'],
  }],
  ['About panel', (p) => Press(p, 'About'), {
    buttons: ['How to use a skin', 'Keys', 'Close'], absent: ['Privacy Policy'],
  }],
  ['keys panel', (p) => Press(p, 'Keys'), { buttons: ['Close'], texts: ['Keys'], absent: ['About'] }],
  ['exit panel', async (p) => {
    for (const close of ['Close', 'Close', 'Close']) await Press(p, close);
    await Key(p, 'Escape');
  }, { buttons: ['Stay', 'Exit'], absent: ['Home', 'Menu'] }],
  ['viewer again', (p) => Press(p, 'Stay'), { buttons: ['Home', 'Save'], texts: ['# 8'] }],
  // Its slideshow's timer goes on stepping once it was shown, hidden or not (so the page wakes
  // every 2 s from then on): it comes last before the page loads again.
  ['how to use a skin', async (p) => {
    await Press(p, 'Menu');
    await Press(p, 'About');
    const before = (await Stats(p)).frames;
    await p.getByRole('button', { name: 'How to use a skin', exact: true }).dispatchEvent('click');
    await p.waitForFunction(() => window.pebblewick.state('panelGuidelineIOS')?.visible);
    await FramesPast(p, before, 2);
  }, { buttons: ['Close'], texts: ['How to use a skin'], absent: ['Keys', 'About'] }],
  // The third start brings the rate prompt over the grid.
  ['rate prompt', async (p) => {
    await p.evaluate(() => localStorage.setItem('pebblewick.play_count', '2'));
    await p.goto(`${session.server.origin}/?ads=none&scene=Main`);
    await p.waitForFunction(() => window.pebblewick.state('panelRate')?.visible, null,
      { timeout: 60000 });
    await Settled(p);
  }, {
    buttons: ['Rate us', 'Not now'], texts: ['Enjoying Pebblewick?'],
    absent: ['Next page', 'Skin # 1'],
  }],
];

test('every screen and panel offers its buttons and texts, and nothing of the screen under it',
  async () => {
    const { page, problems } = session.phone;
    await page.goto(`${session.server.origin}/?ads=none`);
    await page.waitForFunction(() => window.pebblewick.stats().scene === 'Welcome', null,
      { timeout: 60000 });
    await page.waitForFunction(() => window.pebblewick.state('tapToContinueText')?.visible, null,
      { timeout: 30000 });
    await Settled(page);
    for (const [screen, reach, want] of WALK) {
      if (reach) await reach(page);
      const tree = await Tree(session.phone);
      const buttons = Buttons(tree), texts = Texts(tree);
      for (const name of want.buttons ?? []) assert.ok(buttons.includes(name), `${screen}: button ${name} in ${buttons}`);
      for (const name of want.texts ?? []) assert.ok(texts.includes(name), `${screen}: text ${name} in ${texts}`);
      for (const label of want.boxes ?? []) assert.ok(TextBoxes(tree).some((n) => label.test(n)), `${screen}: a named text box`);
      if (want.readOut) assert.deepEqual(ReadOut(tree), want.readOut, `${screen}: read out`);
      for (const name of want.absent ?? [])
        assert.ok(!buttons.includes(name) && !texts.includes(name), `${screen}: no ${name}`);
      assert.ok(!buttons.includes(''), `${screen}: every button has a name`);
    }
    assert.deepEqual(problems, []);
  });

test('a shown ad offers its own way out alone, and its banner is read as an ad', async () => {
  const { page } = session.phone;
  await page.evaluate(() => localStorage.clear());
  await page.goto(`${session.server.origin}/`);  // the house ads, as the app ships
  await page.waitForFunction(() => window.pebblewick.state('tapToContinueText')?.visible, null,
    { timeout: 60000 });
  await Settled(page);
  await Press(page, 'Tap to continue');
  let tree = await Tree(session.phone);
  assert.deepEqual(Buttons(tree), ['Close'], 'the interstitial\'s ×, and nothing under the card');
  for (const text of ['Ad', '2021 skins to try on'])
    assert.ok(Texts(tree).includes(text), `${text} in ${Texts(tree)}`);
  await Press(page, 'Close');
  await page.waitForFunction(() => window.pebblewick.stats().scene === 'Main', null,
    { timeout: 30000 });
  await page.waitForFunction(() => window.pebblewick.state('houseBanner')?.visible, null,
    { timeout: 30000 });
  await Settled(page);
  tree = await Tree(session.phone);
  assert.ok(Buttons(tree).includes('Next page'), 'the screen above the banner');
  for (const text of ['Ad', '2021 skins, free in Pebblewick'])
    assert.ok(Texts(tree).includes(text), `${text} in ${Texts(tree)}`);
});

// The main screen straight away, as on a first visit (no rate prompt of a third start).
async function OpenMain(page) {
  await page.evaluate(() => localStorage.clear());
  await page.goto(`${session.server.origin}/?ads=none&scene=Main`);
  await page.waitForFunction(() => window.pebblewick.stats().scene === 'Main', null,
    { timeout: 60000 });
  await Settled(page);
}

// The centre of the mirror's element for a button, in CSS pixels of the page.
const CentreOf = (page, name) => page.getByRole('button', { name, exact: true }).evaluate((e) => {
  const r = e.getBoundingClientRect();
  return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
});

test('each element lies where its widget is drawn, also after the page changes shape', async () => {
  const { page } = session.phone;
  await OpenMain(page);
  for (const viewport of [null, { width: 1366, height: 768 }]) {
    if (viewport) {
      const before = (await Stats(page)).frames;
      await page.setViewportSize(viewport);
      await Settled(page, before);
    }
    for (const [name, point] of [['Next page', POINTS.next], ['First page', POINTS.first],
      ['Menu', [445, 56]]]) {
      const at = await CentreOf(page, name), want = await PagePoint(page, point);
      assert.ok(Math.hypot(at.x - want.x, at.y - want.y) < 3,
        `${name} at ${JSON.stringify(at)}, drawn at ${JSON.stringify(want)}`);
    }
  }
  await page.setViewportSize({ width: 390, height: 844 });
});

test('the focus a screen reader moves is the app\'s: a key presses the control it is on',
  async () => {
    const { page } = session.phone;
    await OpenMain(page);
    const before = (await Stats(page)).frames;
    await page.getByRole('button', { name: 'Next page', exact: true }).focus();
    await Settled(page, before);  // the app's ring moved there: a frame draws it
    await Key(page, 'Enter');
    assert.equal((await page.evaluate(() => window.pebblewick.state('pageIndicator'))).text,
      '2 / 337');
    await Key(page, 'Tab');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Favorites',
      'Tab goes on from there around to the first');
  });

test('the focused text box types through the page\'s own field, and Tab leaves it', async () => {
  const { page } = session.phone;
  await OpenMain(page);
  await Press(page, 'Skin # 1');
  await Press(page, 'Report');  // the panel's first control, the reason box, takes the focus
  const Boxes = async () => TextBoxes(await Tree(session.phone));
  const boxes = await Boxes();
  assert.equal(boxes.length, 1, `one reason box: ${boxes}`);
  const FocusedId = () => page.evaluate(() => document.activeElement.id);
  assert.equal(await FocusedId(), 'text-field');
  await page.keyboard.type('too dark');
  await Settled(page);
  const reason = () => page.evaluate(
    () => window.pebblewick.state('panelReportSkin/reportReasonsInput').text);
  assert.equal(await reason(), 'too dark');
  await Key(page, 'Tab');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'button');
  assert.equal(await reason(), 'too dark', 'leaving keeps the text');
  assert.deepEqual(await Boxes(), boxes, 'still one box, the mirror\'s');

  // A screen reader's focus back on the box types through the page's field again.
  const before = (await Stats(page)).frames;
  await page.getByRole('textbox', { name: boxes[0], exact: true }).focus();
  await Settled(page, before);
  assert.equal(await FocusedId(), 'text-field');
});

test('a still screen with the mirror in place asks for no frame and touches no element',
  async () => {
    const { page } = session.phone;
    await OpenMain(page);
    await Press(page, 'Skin # 1');  // the viewer: its idle pose is off under automation
    assert.ok(Buttons(await Tree(session.phone)).includes('Home'), 'the mirror is in place');
    const frames = (await Stats(page)).frames;
    await page.evaluate(() => {
      window.stillness = { frames: 0, changes: 0 };
      const ask = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => {
        window.stillness.frames++;
        return ask(callback);
      };
      new MutationObserver((records) => { window.stillness.changes += records.length; })
        .observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
    });
    await page.waitForTimeout(3000);
    assert.deepEqual(await page.evaluate(() => window.stillness), { frames: 0, changes: 0 });
    assert.equal((await Stats(page)).frames, frames);

    // Frames that change nothing the mirror holds (the figure turns) touch none of it either.
    await page.evaluate(() => {
      window.mirrorChanges = 0;
      new MutationObserver((records) => { window.mirrorChanges += records.length; })
        .observe(document.getElementById('mirror'),
          { subtree: true, childList: true, attributes: true, characterData: true });
    });
    for (let i = 0; i < 3; ++i) await Key(page, 'ArrowRight');
    assert.ok((await Stats(page)).frames > frames, 'the turns were drawn');
    assert.equal(await page.evaluate(() => window.mirrorChanges), 0);
  });
