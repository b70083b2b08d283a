// The site as a server sends it, by our local server (serve.py) and by Debian's nginx with the
// shipped platform/web/nginx.conf (started here, on loopback, from a folder of this test): the
// page's security policy as a header (the page's own, with frame-ancestors), nosniff,
// revalidation at every use, the module's type, and the build's brotli or gzip copy to a client
// that accepts it (the file itself to one that does not); through nginx the phone starts the app,
// keeps the catalog and starts again with nginx stopped.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { after, test } from 'node:test';
import { CatalogKept, ServerAndPhone, SITE, StartIntoGrid, Stats, WithPhone } from './phone.mjs';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const PAGE_POLICY = /http-equiv="Content-Security-Policy" content="([^"]*)"/
  .exec(readFileSync(path.join(SITE, 'index.html'), 'utf8'))[1];

function FreePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    }).on('error', reject);
  });
}

// nginx with the shipped server block, its listen and root pointed here; stop() ends it.
async function StartNginx() {
  if (spawnSync('nginx', ['-v']).error) {
    if (process.env.CI === 'true') throw new Error('nginx is missing: ./pw test installs it');
    return null;
  }
  const dir = mkdtempSync(path.join(tmpdir(), 'pw-nginx-'));
  const port = await FreePort();
  const site = readFileSync(path.join(REPO, 'platform/web/nginx.conf'), 'utf8')
    .replace(/listen 80;/, `listen 127.0.0.1:${port};`)
    .replace(/root \/srv\/pebblewick;/, `root ${SITE};`);
  const temp = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi']
    .map((name) => `${name}_temp_path ${dir}/${name};`).join('\n');
  writeFileSync(path.join(dir, 'nginx.conf'), `
${process.getuid() === 0 ? 'user root;' : ''}
daemon off;
pid ${dir}/nginx.pid;
error_log ${dir}/error.log;
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
events { worker_connections 64; }
http {
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log off;
  ${temp}
  ${site}
}`);
  const nginx = spawn('nginx', ['-p', dir, '-c', path.join(dir, 'nginx.conf'), '-e', path.join(dir, 'error.log')],
    { stdio: ['ignore', 'ignore', 'pipe'] });
  let errors = '';
  nginx.stderr.on('data', (chunk) => { errors += chunk; });
  const origin = `http://127.0.0.1:${port}`;
  for (let tries = 0; ; tries++) {
    if (nginx.exitCode !== null) {
      rmSync(dir, { recursive: true, force: true });
      throw new Error(`nginx ended (${nginx.exitCode}): ${errors}`);
    }
    try {
      await fetch(origin + '/');
      break;
    } catch (e) {
      if (tries > 100) throw new Error(`nginx did not answer on ${origin}: ${errors}`);
      await new Promise((done) => setTimeout(done, 50));
    }
  }
  return {
    origin,
    stop: () => new Promise((done) => {
      nginx.once('exit', () => { rmSync(dir, { recursive: true, force: true }); done(); });
      nginx.kill();
    }),
  };
}

const servers = {};

ServerAndPhone({
  phone: false,
  start: async ({ server }) => {
    servers['serve.py'] = server;
    servers.nginx = await StartNginx();
  },
});

after(async () => {
  await servers.nginx?.stop();
});

// node's fetch asks for compressed answers and decodes them itself: the raw answer is read with
// the encoding asked for here.
async function Raw(origin, file, acceptEncoding) {
  const { request } = await import('node:http');
  return new Promise((resolve, reject) => {
    request(`${origin}/${file}`, { headers: { 'Accept-Encoding': acceptEncoding } }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers,
        body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}

const DECODE = { br: brotliDecompressSync, gzip: gunzipSync, identity: (b) => b };

for (const name of ['serve.py', 'nginx']) {
  test(`${name} sends the page's policy, nosniff and no-cache, the types, and the compressed copies`, async (t) => {
    const server = servers[name];
    if (!server) return t.skip('nginx is not installed');
    for (const file of ['', 'index.html', 'app.wasm', 'sw.js', 'pebblewick/skins/girls/7.png']) {
      const got = await Raw(server.origin, file, 'identity');
      assert.equal(got.status, 200, file);
      assert.equal(got.headers['content-security-policy'], `${PAGE_POLICY}; frame-ancestors 'none'`, file);
      assert.equal(got.headers['x-content-type-options'], 'nosniff', file);
      assert.equal(got.headers['cache-control'], 'no-cache', file);
    }
    const wasm = readFileSync(path.join(SITE, 'app.wasm'));
    for (const [accept, coding] of [['br, gzip', 'br'], ['gzip, deflate', 'gzip'], ['gzip;q=0', 'identity'],
      ['identity', 'identity']]) {
      const got = await Raw(server.origin, 'app.wasm', accept);
      assert.equal(got.headers['content-type'], 'application/wasm', accept);
      assert.equal(got.headers['content-encoding'] || 'identity', coding, accept);
      assert.match(got.headers.vary || '', /Accept-Encoding/i, accept);
      assert.ok(DECODE[coding](got.body).equals(wasm), `${accept}: the module itself`);
      if (coding !== 'identity') assert.ok(got.body.length < wasm.length * 0.6, `${accept}: ${got.body.length} bytes`);
    }
  });
}

test('through nginx the phone starts, keeps the catalog, and starts again with nginx stopped', async (t) => {
  if (!servers.nginx) return t.skip('nginx is not installed');
  await WithPhone(async (phone) => {
    const { page } = phone;
    const url = `${servers.nginx.origin}/?ads=none`;
    await StartIntoGrid(page, url);
    const module = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((e) => e.name.endsWith('/app.wasm'))
      .map((e) => ({ wire: e.encodedBodySize, size: e.decodedBodySize }))[0]);
    assert.ok(module.wire < module.size * 0.6, `the module came compressed: ${JSON.stringify(module)}`);
    await CatalogKept(page);
    await servers.nginx.stop();
    servers.nginx = null;
    await StartIntoGrid(page, url);
    assert.equal((await Stats(page)).figures, 6);
    assert.deepEqual(phone.problems, []);
  });
});
