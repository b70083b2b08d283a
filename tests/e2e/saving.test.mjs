// Saving and sharing in a phone browser: the gallery save and the share fallback are downloads
// of Skin0.png that decode as a skin, a browser that can share files gets the PNG in its share
// sheet, the game-folder way finds no folder, and the web-page button opens the game's page on
// the published skin. (Reports in the browser: web_requests.test.mjs.)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { inflateSync } from 'node:zlib';
import { POINTS, ServerAndPhone, ShareFiles, Shot, StartIntoGrid, Tap } from './phone.mjs';

// Canvas points of the controls these flows use.
const AT = {
  save: [116, 180],  // the viewer's Save
  gallery: [360, 556],  // the save panel's rows
  gameFolder: [360, 668],
  share: [360, 780],
  dismiss: [360, 788],  // the alert's OK
  more: [469, 56],  // the title bar's More
  webPage: [360, 424],  // the More panel's first row
};

let origin;

const session = ServerAndPhone({
  start: async ({ server, phone }) => {
    origin = server.origin;
    await StartIntoGrid(phone.page, `${origin}/?ads=none`);
    await Tap(phone.page, POINTS.firstFigure);
  },
});

// Width and height of a PNG, after checking that its pixels inflate to exactly that image.
function DecodedSize(bytes) {
  assert.equal(bytes.subarray(0, 8).toString('binary'), '\x89PNG\r\n\x1a\n');
  let pos = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (pos < bytes.length) {
    const length = bytes.readUInt32BE(pos), kind = bytes.toString('ascii', pos + 4, pos + 8);
    const body = bytes.subarray(pos + 8, pos + 8 + length);
    if (kind === 'IHDR') {
      [width, height] = [body.readUInt32BE(0), body.readUInt32BE(4)];
      assert.equal(body[8], 8, 'eight bits a channel');
      channels = { 2: 3, 6: 4 }[body[9]];
    } else if (kind === 'IDAT') {
      data.push(body);
    }
    pos += 12 + length;
  }
  assert.equal(inflateSync(Buffer.concat(data)).length, height * (width * channels + 1));
  return [width, height];
}

async function Download(page, point) {
  const [download] = await Promise.all([page.waitForEvent('download'), Tap(page, point)]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

test('the gallery save downloads the skin as Skin0.png', async () => {
  const { page } = session.phone;
  await Tap(page, AT.save);
  const { name, bytes } = await Download(page, AT.gallery);
  assert.equal(name, 'Skin0.png');
  assert.ok(['64x64', '64x32'].includes(DecodedSize(bytes).join('x')));
  await Tap(page, AT.dismiss);
  assert.deepEqual(session.phone.problems, []);
});

test('without file sharing the share button downloads the skin', async () => {
  const { page } = session.phone;
  assert.equal(await page.evaluate(() => typeof navigator.canShare), 'undefined');
  await Tap(page, AT.save);
  const { name, bytes } = await Download(page, AT.share);
  assert.equal(name, 'Skin0.png');
  assert.equal(DecodedSize(bytes)[0], 64);
  assert.deepEqual(session.phone.problems, []);
});

test('a browser that can share files gets the PNG with the subject and the text', async () => {
  const { page } = session.phone;
  await ShareFiles(page);
  let downloads = 0;
  page.on('download', () => ++downloads);
  await Tap(page, AT.save);
  await Tap(page, AT.share);
  await page.waitForFunction(() => window.shared.length === 1);
  const [shared] = await page.evaluate(() => window.shared);
  assert.deepEqual({ ...shared, size: shared.size > 100 },
    { title: 'Awesome Skin', text: 'Checkout this skin!', name: 'Skin0.png', type: 'image/png',
      size: true, head: [0x89, 0x50, 0x4e, 0x47] });
  assert.equal(downloads, 0);
  assert.deepEqual(session.phone.problems, []);
});

test('the game-folder way finds no folder in a browser', async () => {
  const { page } = session.phone;
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await Tap(page, AT.save);
  const panel = await Shot(page);
  await Tap(page, AT.gameFolder);
  assert.ok(!(await Shot(page)).equals(panel), 'the alert shows');
  assert.equal((await page.evaluate(() => window.pebblewick.state('panelAlert/line2'))).text,
    'Can\'t find MCPE Folder.');
  const said = lines.filter((l) => l.startsWith('[log] '));
  assert.ok(said.some((l) => l.includes('a web page cannot reach the phone\'s folders')), said.join('\n'));
  assert.ok(!said.some((l) => /android/i.test(l)), said.join('\n'));
  await Tap(page, AT.dismiss);
  assert.deepEqual(session.phone.problems, []);
});

test('the web-page button opens the game page on a skin address that resolves', async () => {
  const { page, context } = session.phone;
  // The game's page stays off the network: the tab gets a stand-in.
  await context.route('https://www.minecraft.net/**', (route) => route.fulfill({ body: 'page' }));
  await Tap(page, AT.more);
  const [tab] = await Promise.all([context.waitForEvent('page'), Tap(page, AT.webPage)]);
  await tab.waitForLoadState();
  const skin = `${origin}/pebblewick/skins/girls/0.png`;
  assert.equal(tab.url(),
    `https://www.minecraft.net/en-us/profile/skin/remote?url=${skin}`);
  await tab.close();
  const status = await page.evaluate((u) => fetch(u).then((r) => r.status), skin);
  assert.equal(status, 200);
  assert.deepEqual(session.phone.problems, []);
});
