// The catalog's skins for the app, one file each, fetched when the app asks (page changes, the
// welcome screen, the favorites) and, once the offline copy keeps what the page fetches (the
// service worker controls the page), the rest of the catalog in the background. Skins fetched
// before that are fetched once more through the worker so that it keeps them too.
'use strict';

window.pebblewickCatalog = (function () {
  const BASE = 'pebblewick/skins/girls/';
  let catalog = 0;
  let kept = 0;
  const early = [];  // ids fetched before the service worker kept them
  let counting = false, countAgain = false;
  let restStarted = false, resumeTimer = 0;

  function controlled() {
    return 'serviceWorker' in navigator && !!navigator.serviceWorker.controller;
  }

  // A first visit opens on the catalog's first page, and the page after it is the next wanted:
  // their twelve files are asked for beside the module's own, not one round trip after the
  // module has started and asked for them. A visit the offline copy serves needs no head start.
  const FIRST_PAGES_SKINS = 12;
  const headStart = new Map();  // id → the answer to a request made before the app asked
  if (!controlled())
    for (let id = 0; id < FIRST_PAGES_SKINS; id++)
      headStart.set(id, fetch(BASE + id + '.png').catch(() => null));

  // The skins the offline copy keeps, counted in the worker's caches now and then (at most
  // twice a second), since every count reads the cache's whole list.
  function recount() {
    if (typeof caches === 'undefined') return;
    if (counting) {
      countAgain = true;  // what arrives during a count is counted by the next
      return;
    }
    counting = true;
    setTimeout(async () => {
      let most = 0;
      try {
        for (const name of await caches.keys()) {
          if (!name.startsWith('pebblewick-')) continue;
          const requests = await (await caches.open(name)).keys();
          most = Math.max(most, requests.filter((r) => r.url.includes('/' + BASE)).length);
        }
      } catch (e) {
      }
      kept = most;
      counting = false;
      if (countAgain) {
        countAgain = false;
        recount();
      }
    }, 500);
  }

  // A failure holds the background (the network may be gone); it tries again a little later,
  // or as soon as the browser is back online.
  function resumeLater() {
    if (!restStarted || resumeTimer) return;
    resumeTimer = setTimeout(() => {
      resumeTimer = 0;
      window.Module._pw_catalog_fetch_rest(catalog);
    }, 5000);
  }
  window.addEventListener('online', () => {
    if (restStarted) window.Module._pw_catalog_fetch_rest(catalog);
  });

  function deliver(id, bytes, error) {
    const M = window.Module;
    const size = bytes ? bytes.length : 0;
    const at = size ? M._malloc(size) : 0;
    if (size) M.HEAPU8.set(bytes, at);
    let text = 0;
    if (error) {
      const encoded = new TextEncoder().encode(error + '\0');
      text = M._malloc(encoded.length);
      M.HEAPU8.set(encoded, text);
    }
    M._pw_skin_fetched(catalog, id, at, size, text);
    if (at) M._free(at);
    if (text) M._free(text);
  }

  async function fetchSkin(id) {
    let bytes = null, error = '', kept = false;
    try {
      const head = headStart.get(id);
      headStart.delete(id);
      const answer = head && await head;
      kept = !answer && controlled();  // through the worker, which keeps what it fetches
      const response = answer || await fetch(BASE + id + '.png');
      if (response.ok) bytes = new Uint8Array(await response.arrayBuffer());
      else error = 'the server answered ' + response.status + ' for ' + BASE + id + '.png';
    } catch (e) {
      error = 'no answer from the server for ' + BASE + id + '.png (offline?)';
    }
    // Fetched past the worker: fetched again through it, now or once it controls the page.
    if (bytes && !kept) {
      if (restStarted && controlled()) fetch(BASE + id + '.png').then(recount, () => {});
      else early.push(id);
    }
    deliver(id, bytes, error);
    if (bytes && kept) recount();
    if (!bytes) resumeLater();
  }

  function fetchRest() {
    restStarted = true;
    for (const id of early.splice(0)) fetch(BASE + id + '.png').catch(() => {});
    window.Module._pw_catalog_fetch_rest(catalog);
    recount();
  }

  // Called once the app shows: the rest waits until the worker keeps what is fetched, or goes
  // at once where there is no worker to keep it.
  function fetchRestWhenKept(registration) {
    if (!catalog) return;
    if (!registration || controlled()) return fetchRest();
    navigator.serviceWorker.addEventListener('controllerchange', fetchRest, { once: true });
  }

  return {
    attach: (c) => { catalog = c; recount(); },
    fetch: (c, id) => { catalog = c; fetchSkin(id); },
    fetchRestWhenKept,
    kept: () => kept,
  };
})();
