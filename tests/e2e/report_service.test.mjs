// The page's skin report end to end: serve.py forwards it to the real report service (as ./pw web
// runs them), the page says it was sent, and the moderator finds it, escaped, on the moderation
// page opened in the browser with the moderator's login.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, test } from 'node:test';
import { POINTS, ServerAndPhone, Settled, StartIntoGrid, Tap } from './phone.mjs';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
// PW_REPORTS: another build's pebblewick-reports.
const PROGRAM = process.env.PW_REPORTS || path.join(REPO, 'build/reports/pebblewick-reports');
const REPORT = { open: [116, 280], reason: [360, 610], submit: [360, 796] };
const PASSWORD = 'page test password';
const REASON = '<i>too dark</i> & blurry';

let folder, reports;

// pebblewick-reports on a free loopback port with a fresh data folder; resolves to its base.
function StartReports() {
  const child = spawn(PROGRAM, ['serve', '--data-dir', folder, '--listen', '127.0.0.1:0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let seen = '';
    child.on('exit', (code) => reject(new Error(`pebblewick-reports ended (${code}) before it listened`)));
    child.stdout.on('data', (chunk) => {
      seen += chunk;
      const listening = /listening on (http:\/\/127\.0\.0\.1:\d+)\//.exec(seen);
      if (!listening) return;
      child.removeAllListeners('exit');
      resolve({ base: listening[1], child });
    });
  });
}

// The report service first, with its moderator's password; serve.py forwards the reports to it.
const session = ServerAndPhone({
  serve: async () => {
    assert.ok(existsSync(PROGRAM), `${PROGRAM} is not built (./pw build builds it)`);
    folder = mkdtempSync(path.join(os.tmpdir(), 'pw-reports-e2e-'));
    const passwd = spawnSync(PROGRAM, ['passwd', '--data-dir', folder],
      { input: PASSWORD + '\n' });
    assert.equal(passwd.status, 0, String(passwd.stderr));
    reports = await StartReports();
    return ['--report-service', reports.base];
  },
  start: ({ server, phone }) => StartIntoGrid(phone.page, `${server.origin}/?ads=none`),
});

after(async () => {
  reports?.child.kill();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

async function ModerationPage() {
  const auth = Buffer.from(`moderator:${PASSWORD}`).toString('base64');
  const answer = await fetch(`${reports.base}/moderation`, { headers: { Authorization: `Basic ${auth}` } });
  assert.equal(answer.status, 200);
  return answer.text();
}

test('a report sent from the page is on the moderation page', async () => {
  const { page } = session.phone;
  await Tap(page, POINTS.firstFigure);
  await Tap(page, REPORT.open);
  await Tap(page, REPORT.reason);
  await page.keyboard.type(REASON);
  await Tap(page, REPORT.submit);
  // The report leaves a second after the submit (engine time): run frames until it is kept.
  let html = '';
  for (let frame = 0; frame < 3600 && !html.includes('Skin 0 '); frame += 30) {
    await page.evaluate(() => new Promise((resolve) => {
      let left = 30;
      const step = () => (--left ? requestAnimationFrame(step) : resolve());
      requestAnimationFrame(step);
    }));
    html = await ModerationPage();
  }
  assert.ok(html.includes('Skin 0 — 1 open report'), 'the report reached the service');
  await Settled(page);
  assert.equal(await page.evaluate(() => window.pebblewick.state('panelAlert/line1').text),
    'Report Sent!');
  assert.deepEqual(session.phone.problems, []);

  const moderator = await session.phone.browser.newContext({
    httpCredentials: { username: 'moderator', password: PASSWORD } });
  const review = await moderator.newPage();
  await review.goto(`${reports.base}/moderation`);
  const item = review.locator('section li').first();
  assert.ok((await item.textContent()).endsWith(REASON), 'the reason reads as typed');
  assert.equal(await item.locator('i').count(), 0, 'its markup is text, not markup');
  await moderator.close();
});
