// A static file server on loopback for the benchmark's pages.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.ttf': 'font/ttf', '.map': 'application/json', '.txt': 'text/plain',
};

// The file a URL path names under one of the routes ({prefix: '/skins/', dir}), or null. A path
// that climbs out of its folder names nothing.
function FileFor(routes, urlPath) {
  let path;
  try { path = decodeURIComponent(urlPath); } catch { return null; }
  for (const { prefix, dir } of routes) {
    if (!path.startsWith(prefix)) continue;
    const root = resolve(dir);
    let file = resolve(join(root, path.slice(prefix.length)));
    if (file !== root && !file.startsWith(root + sep)) return null;
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      if (statSync(file).isFile()) return file;
    } catch { /* not here: try the next route */ }
  }
  return null;
}

function CompressedCopy(file, acceptEncoding) {
  const accepted = (acceptEncoding || '').split(',').map((part) => part.trim().split(';'))
    .filter(([, q]) => !q || !/^\s*q\s*=\s*0(\.0*)?\s*$/.test(q)).map(([coding]) => coding.toLowerCase());
  for (const [coding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!accepted.includes(coding)) continue;
    try {
      if (statSync(file + suffix).isFile()) return { file: file + suffix, coding };
    } catch { /* no copy of this coding */ }
  }
  return null;
}

export function StartServer(routes) {
  const server = createServer((request, response) => {
    const urlPath = new URL(request.url, 'http://127.0.0.1').pathname;
    const file = request.method === 'GET' || request.method === 'HEAD' ? FileFor(routes, urlPath) : null;
    if (!file) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end(`not found: ${urlPath}\n`);
      return;
    }
    // The build's brotli or gzip copy beside the file, to a browser that accepts it, as a real
    // server sends them (platform/web/nginx.conf).
    const copy = CompressedCopy(file, request.headers['accept-encoding']);
    const sent = copy ? copy.file : file;
    response.writeHead(200, {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Content-Length': statSync(sent).size,
      'Cache-Control': 'no-cache',
      'Vary': 'Accept-Encoding',
      ...(copy ? { 'Content-Encoding': copy.coding } : {}),
    });
    if (request.method === 'HEAD') { response.end(); return; }
    createReadStream(sent).pipe(response);
  });
  return new Promise((ready, fail) => {
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => ready({
      origin: `http://127.0.0.1:${server.address().port}`,
      close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
    }));
  });
}
