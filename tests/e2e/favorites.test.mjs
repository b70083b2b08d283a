// Favorites in a phone browser: a skin added from the viewer is kept in localStorage, the page
// is reloaded, and the favorite opens again from its slot of the favorites panel.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  PagePoint, POINTS, ServerAndPhone, Shot, StartIntoGrid, Tap, WithPhone,
} from './phone.mjs';

// Canvas points of the favorites controls.
const FAVORITES = {
  open: [353, 56],  // the star in the title bar
  toggle: [638, 180],  // the heart in the viewer's corner
  dismiss: [360, 788],  // the alert's OK
  firstSlot: [138, 374],
  close: [566, 978],  // Close sits right of Export pack and Share
  card: [[70, 210], [650, 1050]],  // inside the panel's card, clear of its rounded corners
};
// The page keeps each preference as JSON under its key with the app's prefix.
const Stored = (page) => page.evaluate(() => localStorage.getItem('pebblewick.favorited_ids'));

let url;
// Each test has a browser of its own (WithPhone): what one stores (favorites, the count of visits
// that brings the rating prompt) never reaches another.
ServerAndPhone({ phone: false, start: ({ server }) => { url = `${server.origin}/?ads=none`; } });

// The favorites card alone: what lies dimmed around it differs between grid and viewer.
async function CardShot(page) {
  const a = await PagePoint(page, FAVORITES.card[0]);
  const b = await PagePoint(page, FAVORITES.card[1]);
  return page.screenshot({ clip: { x: a.x, y: a.y, width: b.x - a.x, height: b.y - a.y } });
}

test('a favorite survives a reload and opens from its slot', () => WithPhone(async (phone) => {
  const { page } = phone;
  await StartIntoGrid(page, url);
  assert.equal(await Stored(page), null);
  await Tap(page, POINTS.firstFigure);
  const viewer = await Shot(page);

  await Tap(page, FAVORITES.toggle);
  assert.equal(await Stored(page), '"0"');
  const alert = await Shot(page);
  assert.ok(!alert.equals(viewer), 'the alert shows');
  await Tap(page, FAVORITES.dismiss);
  assert.ok(!(await Shot(page)).equals(alert), 'dismissing opens the favorites');
  const card = await CardShot(page);

  await StartIntoGrid(page, url);
  assert.equal(await Stored(page), '"0"');
  await Tap(page, FAVORITES.open);
  assert.ok((await CardShot(page)).equals(card), 'the panel shows the favorite after a reload');
  await Tap(page, FAVORITES.firstSlot);
  assert.ok((await Shot(page)).equals(viewer), 'the slot opens the favorite in the viewer');
  assert.deepEqual(phone.problems, []);
}));

test('closing the panel leaves the viewer as it was', () => WithPhone(async (phone) => {
  const { page } = phone;
  await StartIntoGrid(page, url);
  await Tap(page, POINTS.firstFigure);
  const viewer = await Shot(page);
  await Tap(page, FAVORITES.open);
  assert.ok(!(await Shot(page)).equals(viewer));
  await Tap(page, FAVORITES.close);
  assert.ok((await Shot(page)).equals(viewer));
  assert.deepEqual(phone.problems, []);
}));
