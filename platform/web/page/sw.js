// The service worker: every file of the app is cached when it installs, so a later visit works
// with no network. The app's files come from the cache first (a new build brings a new list and
// a new cache); settings.json, which a deployment edits, comes from the server while it answers.
// A new build's worker waits until no page of the old one is open: taking over a page that is
// still loading would hand it the new module beside the old script.
'use strict';

importScripts('sw-files.js');

const CACHE = 'pebblewick-' + self.PEBBLEWICK_CACHE.version;
const SERVER_FIRST = ['/settings.json'];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(self.PEBBLEWICK_CACHE.files))
  );
});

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
  const fresh = SERVER_FIRST.some((path) => url.pathname.endsWith(path));
  event.respondWith(fresh ? serverFirst(request) : cacheFirst(request));
});
