// What the server gives a browser: every file with the type browsers insist on, the published
// skins, a manifest with icons that exist, the report path, and settings.json read as the page
// starts (a bad file is an error on the page, not a blank one).
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { ServerAndPhone, SITE, StartIntoGrid, StartServer, WithPhone } from './phone.mjs';

const session = ServerAndPhone({ phone: false });

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

async function Get(file) {
  const response = await fetch(`${session.server.origin}/${file}`);
  return { status: response.status, type: response.headers.get('content-type'),
    body: Buffer.from(await response.arrayBuffer()) };
}

test('each file comes with its type', async () => {
  for (const [file, type] of [['', 'text/html; charset=utf-8'], ['app.wasm', 'application/wasm'],
    ['app.js', 'text/javascript'], ['app.data', 'application/octet-stream'],
    ['sw.js', 'text/javascript'], ['manifest.webmanifest', 'application/manifest+json'],
    ['settings.json', 'application/json']]) {
    const got = await Get(file);
    assert.equal(got.status, 200, file);
    assert.equal(got.type, type, file);
  }
  assert.equal((await Get('no-such-file.js')).status, 404);
});

test('the manifest names icons that exist at their sizes', async () => {
  const manifest = JSON.parse((await Get('manifest.webmanifest')).body);
  assert.equal(manifest.start_url, './');
  assert.equal(manifest.display, 'standalone');
  for (const icon of manifest.icons) {
    const got = await Get(icon.src);
    assert.equal(got.status, 200, icon.src);
    assert.ok(got.body.subarray(0, 8).equals(PNG_SIGNATURE), icon.src);
    const [width, height] = [got.body.readUInt32BE(16), got.body.readUInt32BE(20)];
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
  }
});

test('the catalog skins are published as plain files', async () => {
  for (const id of [0, 17, 2020]) {
    const got = await Get(`pebblewick/skins/girls/${id}.png`);
    assert.equal(got.status, 200);
    assert.equal(got.type, 'image/png');
    assert.ok(got.body.subarray(0, 8).equals(PNG_SIGNATURE));
  }
  assert.equal((await Get('pebblewick/skins/girls/2021.png')).status, 404);
});

test('the report path takes a JSON report with 201 and refuses the rest', async () => {
  const post = (where, body) => fetch(`${session.server.origin}${where}`, { method: 'POST', body });
  const report = '{"action":"report_skin","skin_id":17,"reason":"test"}';
  assert.equal((await post('/api/apps/pebble_wick/v1/skin_reports', report)).status, 201);
  assert.equal((await post('/api/apps/pebble_wick/v1/skin_reports', 'not json')).status, 400);
  assert.equal((await post('/index.html', report)).status, 404);
  assert.equal((await post('/api/apps/pebble_wick/v1/skin_reports', 'x'.repeat(70000))).status,
    413);
});

test('a bad settings.json is an error on the page that names the file', async () => {
  // A site of its own: a copy of the build (the server follows no link out of its folder), with
  // a broken settings.json.
  const site = mkdtempSync(path.join(tmpdir(), 'pebblewick-site-'));
  cpSync(SITE, site, { recursive: true });
  writeFileSync(path.join(site, 'settings.json'), '["not", "an object"]');
  const own = await StartServer(site);
  try {
    await WithPhone(async (phone) => {
      await phone.page.goto(`${own.origin}/`);
      await phone.page.waitForSelector('#error:not([hidden])');
      const text = await phone.page.textContent('#error-text');
      assert.match(text, /settings\.json/);
      assert.ok(await phone.page.isHidden('#loading'), 'no loading indicator beside the error');
      assert.deepEqual(phone.problems, []);
    });
  } finally {
    await own.stop();
    rmSync(site, { recursive: true });
  }
});

test('a lost graphics context is an error on the page, not a frozen picture', () =>
  WithPhone(async (phone) => {
    await StartIntoGrid(phone.page, `${session.server.origin}/?ads=none`);
    await phone.page.evaluate(() => document.getElementById('canvas').getContext('webgl2')
      .getExtension('WEBGL_lose_context').loseContext());
    await phone.page.waitForSelector('#error:not([hidden])');
    assert.match(await phone.page.textContent('#error-text'), /Reload the page/);
    assert.deepEqual(phone.problems, []);
  }));
