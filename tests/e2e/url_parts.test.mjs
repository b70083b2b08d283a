// The page's URL parser (page/url_parts.js, the browser's URL) against the table of cases that
// libcurl's URL API passes as well (tests/unit/url_parser_test.cpp). Node.js has the browser's
// URL, so no browser is needed.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';

const require = createRequire(import.meta.url);
const urlParts = require('../../platform/web/page/url_parts.js');
const table = JSON.parse(readFileSync(new URL('../unit/url_parts_cases.json', import.meta.url)));

test('the browser URL gives the parts of the shared table', () => {
  assert.ok(table.cases.length > 0);
  for (const [text, parts] of table.cases) assert.deepEqual(urlParts(text), parts, text);
});
