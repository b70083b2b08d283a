// The development server (platform/web/serve.py) against requests it must refuse: each gets a
// 4xx answer (never a connection closed without one), only a JSON object is taken as a report, no
// link leads out of the site folder and no folder is listed. No browser is needed.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { ServerAndPhone } from './phone.mjs';

const REPORT_PATH = '/api/apps/pebble_wick/v1/skin_reports';

let temp;

// A site of a few files beside a file outside it, with links that lead out and in.
function MakeSite() {
  temp = mkdtempSync(path.join(os.tmpdir(), 'pw-serve-'));
  const site = path.join(temp, 'site');
  mkdirSync(path.join(site, 'pack'), { recursive: true });
  mkdirSync(path.join(site, 'app'));
  writeFileSync(path.join(site, 'index.html'), '<!doctype html>');
  writeFileSync(path.join(site, 'app', 'index.html'), '<!doctype html>');
  writeFileSync(path.join(site, 'pack', 'a.png'), 'png');
  writeFileSync(path.join(temp, 'secret.txt'), 'outside');
  symlinkSync(path.join(temp, 'secret.txt'), path.join(site, 'out.txt'));
  symlinkSync(temp, path.join(site, 'up'));
  symlinkSync(path.join(site, 'pack', 'a.png'), path.join(site, 'in.png'));
  return site;
}

const session = ServerAndPhone({ site: MakeSite, phone: false });

after(() => {
  if (temp) rmSync(temp, { recursive: true, force: true });
});

// One request; a connection dropped without an answer rejects.
function Ask(method, target, body) {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(session.server.origin);
    const request = http.request({ host: hostname, port, method, path: target,
      headers: body === undefined ? {} : { 'Content-Type': 'application/json',
        'Content-Length': Buffer.byteLength(body) } }, (answer) => {
      answer.resume();
      answer.on('end', () => resolve(answer.statusCode));
    });
    request.on('error', reject);
    request.end(body);
  });
}

test('files: only what lies inside the site, no listings, no NUL', async () => {
  const cases = [
    ['/', 200], ['/index.html', 200], ['/pack/a.png', 200], ['/in.png', 200],
    ['/app/', 200],
    ['/pack/', 404], ['/out.txt', 404], ['/up/secret.txt', 404], ['/up/', 404],
    ['/../secret.txt', 404], ['/%2e%2e/secret.txt', 404],
    ['/index.html%00', 400], ['/%00/x', 400], ['/pack/a.png%00.txt', 400],
  ];
  for (const [target, status] of cases) {
    assert.equal(await Ask('GET', target), status, target);
  }
});

test('reports: only a JSON object is one', async () => {
  const cases = [
    ['{"action":"report_skin","skin_id":17,"reason":"x"}', 201],
    ['{}', 201],
    ['[1,2]', 400], ['42', 400], ['"text"', 400], ['null', 400], ['NaN', 400],
    ['{"a":NaN}', 400], ['{"a":Infinity}', 400], ['{"a":1', 400], ['', 400],
    ['['.repeat(60 * 1024), 400], ['{"a":'.repeat(12 * 1024), 400],
  ];
  for (const [body, status] of cases) {
    assert.equal(await Ask('POST', REPORT_PATH, body), status, body.slice(0, 40));
  }
  assert.ok(session.server.running(), 'the server still runs');
});
