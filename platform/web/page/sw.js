// The service worker: every file of the app is cached when it installs, and every catalog skin
// the page fetches once it is fetched, so a later visit works with no network. The app's files come from the cache first (a new build brings a new list and
// a new cache); settings.json, which a deployment edits, comes from the server while it answers.
// A new build's worker waits until no page of the old one is open: taking over a page that is
// still loading would hand it the new module beside the old script.
'use strict';

importScripts('sw-files.js');

const CACHE = 'pebblewick-' + self.PEBBLEWICK_CACHE.version;
const SERVER_FIRST = ['/settings.json'];
const CATALOG = /\/pebblewick\/skins\/girls\/\d+\.png$/;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(self.PEBBLEWICK_CACHE.files))
  );
});

// A first visit's page is taken over at once (no older worker can have served it), so the
// catalog it fetches from then on is kept; a new build's worker activates only once no page of
// the old one is open, so this never mixes builds.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith('pebblewick-') && name !== CACHE)
            .map((name) => caches.delete(name))
        )
      )
      .then(() => self.clients.claim())
  );
});

async function cacheFirst(request) {
  // The page with any query (?stats, ?ads=none) is the one cached page.
  const cached = await caches.match(request, {
    cacheName: CACHE,
    ignoreSearch: request.mode === 'navigate',
  });
  return cached || fetch(request);
}

// A catalog skin is kept once fetched; the answer waits until it is, so a page that counts
// what is kept finds it there.
async function keepFetched(request) {
  const cache = await caches.open(CACHE);
  const cached = await cache.match(request);
  if (cached) return cached;
  const response = await fetch(request);
  if (response.ok) await cache.put(request, response.clone());
  return response;
}

async function serverFirst(request) {
  try {
    const response = await fetch(request);
    if (response.ok) (await caches.open(CACHE)).put(request, response.clone());
    return response;
  } catch (e) {
    const cached = await caches.match(request, { cacheName: CACHE });
    if (cached) return cached;
    throw e;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (CATALOG.test(url.pathname)) return event.respondWith(keepFetched(request));
  const fresh = SERVER_FIRST.some((path) => url.pathname.endsWith(path));
  event.respondWith(fresh ? serverFirst(request) : cacheFirst(request));
});
