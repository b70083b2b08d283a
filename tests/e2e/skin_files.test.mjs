// Skin files in and out of a phone browser: the favorites as a skin pack downloaded as
// "Pebblewick Favorites.mcpack" (read back with the page's own JSZip: every file there, both
// JSON files parsed, 64 × 64 PNGs, the version raised and the UUIDs kept by a second export),
// and shared where the browser shares files, downloaded where it does not;
// a player's own skin opened through More → Open skin and by a drop on the page, under its
// file name as plain text; and a bad file refused with its reason.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import vm from 'node:vm';
import { deflateSync } from 'node:zlib';
import {
  POINTS, ServerAndPhone, Settled, ShareFiles, SITE, StartIntoGrid, State, Stats, Tap, TapObject,
} from './phone.mjs';

// Canvas points of the controls these flows use.
const AT = {
  favorite: [638, 180],  // the viewer's heart
  dismiss: [360, 788],  // the alert's OK (after a favorite is added it opens the favorites)
  openFavorites: [353, 56],  // the star in the title bar
  exportPack: [178, 978],  // on the favorites panel
  sharePack: [384, 978],
  closeFavorites: [566, 978],
  more: [469, 56],
};

const session = ServerAndPhone({
  start: ({ server, phone }) => StartIntoGrid(phone.page, `${server.origin}/?ads=none`),
});

// JSZip as the page has it (site/jszip.js), run outside the page to read what it wrote.
function PageJsZip() {
  const context = { setTimeout, clearTimeout, console, Uint8Array, ArrayBuffer, Promise };
  context.self = context.window = context;
  vm.createContext(context);
  vm.runInContext(readFileSync(path.join(SITE, 'jszip.js'), 'utf8'), context);
  return context.JSZip;
}

// An opaque RGBA PNG of the given size.
function Png(width, height) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (kind, data) => {
    const body = Buffer.concat([Buffer.from(kind, 'ascii'), data]);
    const length = Buffer.alloc(4), sum = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    sum.writeUInt32BE(crc(body));
    return Buffer.concat([length, body, sum]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const row = Buffer.concat([Buffer.from([0]), Buffer.alloc(width * 4, Buffer.from([80, 128, 48, 255]))]);
  return Buffer.concat([Buffer.from('\x89PNG\r\n\x1a\n', 'binary'), chunk('IHDR', header),
    chunk('IDAT', deflateSync(Buffer.concat(Array(height).fill(row)))), chunk('IEND', Buffer.alloc(0))]);
}

const Label = async (page) => (await State(page, 'characterShow/label')).text;
// Waits until the viewer's label reads `text`.
const LabelReads = (page, text) => page.waitForFunction(
  (t) => window.pebblewick.state('characterShow/label')?.text === t, text, { timeout: 30000 });

async function Download(page, point) {
  const [download] = await Promise.all([page.waitForEvent('download'), Tap(page, point)]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

async function ReadPack(bytes) {
  const zip = await PageJsZip().loadAsync(bytes);
  const files = {};
  for (const name of Object.keys(zip.files)) files[name] = Buffer.from(await zip.file(name).async('uint8array'));
  return files;
}

// Waits for the alert the app raises after a file or an export; its two lines.
async function AlertLines(page) {
  await page.waitForFunction(() => window.pebblewick.state('panelAlert').visible, null,
    { timeout: 30000 });
  await Settled(page);
  return [(await State(page, 'panelAlert/line1')).text, (await State(page, 'panelAlert/line2')).text];
}

test('the favorites export as a skin pack download, and a second export updates it', async () => {
  const { page } = session.phone;
  await Tap(page, POINTS.firstFigure);
  await Tap(page, AT.favorite);
  await Tap(page, AT.dismiss);  // the favorites panel opens
  const first = await Download(page, AT.exportPack);
  assert.equal(first.name, 'Pebblewick Favorites.mcpack');
  assert.deepEqual(await AlertLines(page), ['Pack Saved.', 'Open it from Downloads.']);
  const files = await ReadPack(first.bytes);
  assert.deepEqual(Object.keys(files).sort(),
    ['manifest.json', 'skin0.png', 'skins.json', 'texts/en_US.lang']);
  const manifest = JSON.parse(files['manifest.json']);
  const skins = JSON.parse(files['skins.json']);
  assert.equal(manifest.format_version, 1);
  assert.equal(manifest.header.name, 'Pebblewick Favorites');
  assert.equal(manifest.modules[0].type, 'skin_pack');
  assert.deepEqual(skins.skins.map((s) => s.texture), ['skin0.png']);
  assert.match(skins.skins[0].geometry, /^geometry\.humanoid\.custom(Slim)?$/);
  assert.equal(files['skin0.png'].readUInt32BE(16), 64);
  assert.equal(files['skin0.png'].readUInt32BE(20), 64);
  assert.match(files['texts/en_US.lang'].toString(), /=Skin #1$/m);

  await Tap(page, AT.dismiss);
  const again = await ReadPack((await Download(page, AT.exportPack)).bytes);
  const updated = JSON.parse(again['manifest.json']);
  assert.equal(updated.header.version[2], manifest.header.version[2] + 1);
  assert.equal(updated.header.uuid, manifest.header.uuid);
  assert.equal(updated.modules[0].uuid, manifest.modules[0].uuid);
  await Tap(page, AT.dismiss);
  await Tap(page, AT.closeFavorites);
  assert.deepEqual(session.phone.problems, []);
});

test('Share hands the pack to a share sheet that takes files, else downloads it', async () => {
  const { page } = session.phone;
  await Tap(page, AT.openFavorites);
  assert.equal(await page.evaluate(() => typeof navigator.canShare), 'undefined');
  const fallback = await Download(page, AT.sharePack);
  assert.equal(fallback.name, 'Pebblewick Favorites.mcpack');
  assert.ok('manifest.json' in (await ReadPack(fallback.bytes)));
  assert.deepEqual(await AlertLines(page), ['Pack Saved.', 'Open it from Downloads.'],
    'no sheet opened: the pack is in the downloads');
  await Tap(page, AT.dismiss);

  await ShareFiles(page);
  let downloads = 0;
  page.on('download', () => ++downloads);
  await Tap(page, AT.sharePack);
  await page.waitForFunction(() => window.shared.length === 1, null, { timeout: 30000 });
  const [shared] = await page.evaluate(() => window.shared);
  assert.deepEqual({ name: shared.name, type: shared.type, head: shared.head },
    { name: 'Pebblewick Favorites.mcpack', type: 'application/octet-stream',
      head: [0x50, 0x4b, 0x03, 0x04] });
  assert.equal(downloads, 0, 'a shared pack is not downloaded as well');
  assert.deepEqual(await AlertLines(page), ['Pack Ready to Share.', 'Pick where to send it.']);
  await Tap(page, AT.dismiss);
  await Tap(page, AT.closeFavorites);
  assert.deepEqual(session.phone.problems, []);
});

test('Open skin picks a file that the viewer shows under its name as text', async () => {
  const { page } = session.phone;
  await Tap(page, AT.more);
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), TapObject(page, 'panelMore/ButtonOpenSkinPressed')]);
  const before = (await Stats(page)).frames;
  await chooser.setFiles({ name: 'Moss "Golem" <b>.png', mimeType: 'image/png', buffer: Png(64, 32) });
  await LabelReads(page, 'Moss "Golem" <b>');
  await Settled(page, before);
  assert.equal((await State(page, 'panelAlert')).visible, false, 'no alert');
  assert.equal((await State(page, 'panelShow/ButtonAddFavoritePressed')).visible, false);
  assert.deepEqual(session.phone.problems, []);
});

// A file dropped on the page, made in the page (a name may hold a line break there).
function Drop(page, name, bytes) {
  return page.evaluate(([n, b]) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(b)], n, { type: 'image/png' }));
    document.getElementById('canvas').dispatchEvent(
      new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, [name, Array.from(bytes)]);
}

test('a dropped file opens with line breaks taken out of its name; a bad one says why', async () => {
  const { page } = session.phone;
  await Drop(page, 'two\nlines.png', Png(64, 64));
  await LabelReads(page, 'twolines');

  await Drop(page, 'wide.png', Png(128, 64));
  assert.deepEqual(await AlertLines(page), ['Cannot Open Skin.', 'It is 128×64, not 64×64 or 64×32.']);
  assert.equal(await Label(page), 'twolines', 'nothing else changed');
  await Tap(page, AT.dismiss);
  assert.deepEqual(session.phone.problems, []);
});
