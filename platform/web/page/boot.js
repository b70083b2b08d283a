// Starts the app on the page: reads settings.json beside the page, loads the module and its data
// package while a loading indicator shows, and gives the module what it calls back (errors, the
// first frame, stats, the closing screen). Also the service worker for offline visits, and
// window.pebblewick.stats() for measurements.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  let startInfo = null;
  let lastStats = {
    frames: 0, pageChangeMs: 0, draws: 0, figures: 0, heapBytes: 0, scene: '', asleep: false,
  };
  let failed = false;

  function showError(text) {
    failed = true;
    $('loading').hidden = true;
    $('error-text').textContent = text;
    $('error').hidden = false;
    console.warn('Pebblewick cannot start: ' + text);
  }

  // Registered once the app shows, so its downloads never compete with the first visit's.
  // The rest of the catalog follows once the worker keeps what the page fetches.
  function keepForOffline() {
    const catalog = window.pebblewickCatalog;
    if (!('serviceWorker' in navigator)) return catalog.fetchRestWhenKept(null);
    navigator.serviceWorker.register('sw.js').then((registration) => {
      catalog.fetchRestWhenKept(registration);
    }).catch((e) => {
      console.warn('Pebblewick: no offline copy (' + e.message + ')');
      catalog.fetchRestWhenKept(null);
    });
  }

  function showStats(stats) {
    const box = $('stats');
    box.hidden = false;
    box.textContent =
      'frames ' + stats.frames + '\npage change ' + stats.pageChangeMs.toFixed(2) + ' ms' +
      '\ndraws ' + stats.draws + '\nfigures ' + stats.figures + '\nheap ' + (stats.heapBytes / 1048576).toFixed(1) + ' MB';
  }

  window.pebblewickPage = {
    startInfo: () => startInfo,
    showError,
    firstFrameShown() {
      $('loading').hidden = true;
      keepForOffline();
    },
    publishStats(frames, pageChangeMs, draws, figures, heapBytes, scene, overlay) {
      lastStats = { frames, pageChangeMs, draws, figures, heapBytes, scene, asleep: lastStats.asleep };
      if (overlay) showStats(lastStats);
    },
    publishAsleep(asleep) {
      lastStats.asleep = asleep;
    },
    showClosed() {
      $('canvas').hidden = true;
      $('mirror').hidden = true;
      $('stats').hidden = true;
      $('closed').hidden = false;
    },
    attach(module, program) {
      window.pebblewickTextField.attach(module, program);
      window.pebblewickMirror.attach(module, program);
      window.pebblewickInput.attach(module, program);
      window.pebblewickFiles.attach(module, program);
      window.pebblewick.state = (path) =>
        JSON.parse(module.ccall('pw_state', 'string', ['number', 'string'], [program, path]));
      window.pebblewick.buttons = () =>
        JSON.parse(module.ccall('pw_buttons', 'string', ['number'], [program]));
      window.pebblewick.keys = () => JSON.parse(module.ccall('pw_keys', 'string', [], []));
    },
  };

  window.pebblewick = {
    // {frames, pageChangeMs, draws, figures, heapBytes, scene, asleep, skinsKept}: frames drawn,
    // the last page change (ms), draw calls and figures of the last frame drawn, the
    // WebAssembly heap in bytes, the scene shown, whether the app waits for input alone (no
    // frame asked for, no timed wake-up), and the catalog's skins the offline copy keeps.
    stats: () => Object.assign({ skinsKept: window.pebblewickCatalog.kept() }, lastStats),
    // state(path): {visible, text, euler, rect} of an object of the scene by its path of names
    // ('characterShow/label'): Euler angles in degrees, a widget's canvas rect [x, y, w, h]
    // (else null); null when there is none; set once the app runs.
    state: () => null,
    // buttons(): [{path, layer, hit, drawn}] of every button on show, in canvas units: where it
    // takes presses and where it is drawn ([x, y, w, h]), and the blocking panel it lies on.
    buttons: () => [],
    // keys(): the key table, every key the app answers and what it does where (the drive
    // protocol's `keys` answers the same); set once the app runs.
    keys: () => null,
  };

  async function readSettingsFile() {
    try {
      const response = await fetch('settings.json', { cache: 'no-cache' });
      return { status: response.status, text: response.ok ? await response.text() : '' };
    } catch (e) {
      return { status: 0, text: '', error: 'no answer from the server (' + e.message + ')' };
    }
  }

  // Emscripten reports "Downloading data... (done/total)" while the data package loads.
  function setStatus(text) {
    const progress = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (progress && Number(progress[2]) > 0)
      $('loading-text').textContent =
        'Loading… ' + Math.floor((100 * Number(progress[1])) / Number(progress[2])) + ' %';
  }

  function loadScript(src) {
    const script = document.createElement('script');
    script.src = src;
    script.async = false; // in order, downloaded side by side
    script.onerror = () =>
      showError('Could not load ' + src + '. Check the connection and reload the page.');
    document.body.appendChild(script);
  }

  async function start() {
    startInfo = {
      origin: location.origin,
      query: Array.from(new URLSearchParams(location.search)),
      settings: await readSettingsFile(),
    };
    // The tap on Exit shows this screen before the browser sends that tap's click, which then
    // lands on Reopen under the finger: only a press that began on this screen (or a key) opens
    // the app again.
    let pressedHere = false;
    $('closed').addEventListener('pointerdown', () => { pressedHere = true; });
    $('reopen').addEventListener('click', (e) => {
      if (pressedHere || e.detail === 0) location.reload();
    });
    // A phone takes the graphics away from a page when it runs low on memory.
    $('canvas').addEventListener('webglcontextlost', () =>
      showError('The browser took the page\'s graphics away (low on memory, or a graphics ' +
        'reset). Reload the page to go on; your settings and favorites are saved.'));
    window.Module = {
      canvas: $('canvas'),
      setStatus,
      onAbort(what) {
        if (!failed) showError('The app stopped (' + what + '). Reload the page to start again.');
      },
      printErr: (text) => console.warn(text),
    };
    loadScript('app.data.js');
    loadScript('app.js');
  }

  start();
})();
