// The browser's reading of an address, for the module's settings reader (web_url_parser.cpp):
// the parts of an absolute URL as the browser's URL gives them, or null when it refuses the text.
// Node.js has the same URL, so the shared table of cases also runs here under node.
'use strict';

function pebblewickUrlParts(text) {
  let url;
  try {
    url = new URL(text);
  } catch {
    return null;
  }
  // An empty query or fragment reads as '' like none at all; the serialised address keeps the
  // '?' and the '#' that were given.
  const hash = url.href.indexOf('#');
  return {
    scheme: url.protocol.slice(0, -1),
    host: url.hostname,
    credentials: url.username !== '' || url.password !== '',
    query: (hash < 0 ? url.href : url.href.slice(0, hash)).includes('?'),
    fragment: hash >= 0,
  };
}

if (typeof module === 'object') module.exports = pebblewickUrlParts;
