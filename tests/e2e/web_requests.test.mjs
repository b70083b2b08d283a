// Web requests from the page (emscripten_fetch): a skin report reaches the report service with
// its JSON body and ends in the success alert; with the server gone it ends in the failure alert.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  CatalogKept, POINTS, ServerAndPhone, Settled, Shot, StartIntoGrid, Tap,
} from './phone.mjs';

const REPORT = { open: [116, 280], reason: [360, 610], submit: [360, 796], dismiss: [360, 788] };

const session = ServerAndPhone({
  start: ({ server, phone }) => {
    // The report service is the page's own server: the page's content security policy lets it
    // connect there.
    const base = encodeURIComponent(server.origin);
    return StartIntoGrid(phone.page, `${server.origin}/?ads=none&report_service_base=${base}`);
  },
});

// Runs the page's animation frames until `done()` holds (at most a minute of them).
async function Until(page, done) {
  for (let frame = 0; frame < 3600 && !done(); ++frame)
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  assert.ok(done(), 'the page never got there');
}

async function SendReport(page, reason) {
  await Tap(page, REPORT.open);
  await Tap(page, REPORT.reason);
  await page.keyboard.type(reason);
  await Tap(page, REPORT.submit);
}

test('a report reaches the service and ends in the success alert', async () => {
  const { page } = session.phone;
  await Tap(page, POINTS.firstFigure);
  const viewer = await Shot(page);
  await SendReport(page, 'too dark');
  await Until(page, () => session.server.reports().length === 1);
  assert.deepEqual(session.server.reports()[0], { action: 'report_skin', skin_id: 0, reason: 'too dark' });
  await Settled(page);
  const sent = await Shot(page);
  assert.ok(!sent.equals(viewer), 'an alert shows');
  await Tap(page, REPORT.dismiss);
  assert.ok((await Shot(page)).equals(viewer), 'the alert is gone');
  assert.deepEqual(session.phone.problems, []);
  session.phone.sent = sent;
});

test('without the server the report ends in the failure alert', async () => {
  const { page } = session.phone;
  const viewer = await Shot(page);
  await CatalogKept(page);  // the catalog's background fetch is over: only the report is refused
  await session.server.stop();
  session.server = null;
  await SendReport(page, 'again');
  // The report is sent a second after the submit, and refused at once.
  await Until(page, () => session.phone.problems.length > 0);
  await Settled(page);
  const failed = await Shot(page);
  assert.ok(!failed.equals(viewer) && !failed.equals(session.phone.sent), 'the failure alert shows');
  // The browser itself reports the refused connection; nothing else went wrong.
  assert.ok(session.phone.problems.every((p) => p.includes('ERR_CONNECTION_REFUSED')), session.phone.problems.join('\n'));
});
