// Files in and out of the page. Out: a file handed to the browser, to the share sheet where the
// browser can share files (cancelling it is no failure), else as a download; skin packs zipped
// by JSZip (jszip.js, loaded at the first pack). In: a skin file from the picker or dropped on the
// page, read up to one byte past the app's limit (so a huge file is refused unread) and given
// to the app, which checks it as it checks every skin file.
'use strict';

window.pebblewickFiles = (function () {
  const MAX_SKIN_BYTES = 1 << 20;
  // What the app is told when the browser could not read the file at all.
  const READ_OK = 0, READ_FOLDER = 1, READ_FAILED = 2;
  let module = null, program = 0;

  function download(file) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = file.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // Whether the browser's share sheet takes this file (feature-detected: most desktop browsers
  // and headless ones have no navigator.share).
  function canShare(shared) {
    try {
      return !!(navigator.share && navigator.canShare && navigator.canShare(shared));
    } catch (e) {
      return false;
    }
  }

  function sharesFile(name, type) {
    return canShare({ files: [new File([], name, { type })] });
  }

  function handOver(file, share, title, text) {
    const shared = { files: [file], title, text };
    if (!share || !canShare(shared)) return download(file);
    navigator.share(shared).catch((e) => {
      if (!e || e.name !== 'AbortError') download(file);
    });
  }

  // JSZip (jszip.js) comes with the first pack, not with the first visit.
  let jsZip = null;
  function loadJsZip() {
    if (!jsZip) {
      jsZip = new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = 'jszip.js';
        script.onload = () => (typeof JSZip === 'function' ? resolve()
          : reject(new Error('jszip.js loaded but set no JSZip')));
        script.onerror = () => reject(new Error('the zip library (jszip.js) did not load; check the connection'));
        document.head.appendChild(script);
      });
      jsZip.catch(() => { jsZip = null; });  // the next pack tries again
    }
    return jsZip;
  }

  // {name: Uint8Array} in order → the archive's bytes, deflated.
  async function zip(entries) {
    await loadJsZip();
    const archive = new JSZip();
    for (const [name, bytes] of entries)
      archive.file(name, bytes, { binary: true, createFolders: false });
    return archive.generateAsync({ type: 'uint8array', compression: 'DEFLATE' });
  }

  function open(name, bytes, readState) {
    if (!module) return;
    const nameBytes = new TextEncoder().encode(name + '\0');
    const namePtr = module._malloc(nameBytes.length);
    const bytesPtr = module._malloc(Math.max(bytes.length, 1));
    module.HEAPU8.set(nameBytes, namePtr);
    module.HEAPU8.set(bytes, bytesPtr);
    module._pw_open_skin(program, namePtr, bytesPtr, bytes.length, readState);
    module._free(namePtr);
    module._free(bytesPtr);
  }

  async function read(file, isFolder) {
    if (isFolder) return open(file.name, new Uint8Array(0), READ_FOLDER);
    try {
      const bytes = new Uint8Array(await file.slice(0, MAX_SKIN_BYTES + 1).arrayBuffer());
      open(file.name, bytes, READ_OK);
    } catch (e) {
      open(file.name, new Uint8Array(0), READ_FAILED);
    }
  }

  function pick() {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = 'image/png,.png';
    input.addEventListener('change', () => {
      if (input.files && input.files.length) read(input.files[0], false);
    });
    input.click();
  }

  function attach(m, p) {
    module = m;
    program = p;
    window.addEventListener('dragover', (e) => {
      if (!e.dataTransfer || !Array.from(e.dataTransfer.types).includes('Files')) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = 'copy';
    });
    window.addEventListener('drop', (e) => {
      if (!e.dataTransfer || !e.dataTransfer.files.length) return;
      e.preventDefault();
      const item = e.dataTransfer.items && e.dataTransfer.items[0];
      const entry = item && item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
      read(e.dataTransfer.files[0], !!(entry && entry.isDirectory));
    });
  }

  return { attach, handOver, sharesFile, zip, pick };
})();
