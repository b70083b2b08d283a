// The peer: skinview3d as its users build a gallery, one SkinViewer (and so one WebGL context) per
// figure. Its own animation loops are paused so that they cost nothing while another page is
// measured; each measurement renders every viewer itself, as its next frame would.
import { Layout, Prefetch, SkinBlob, SkinDataUrl, SkinUrl, TimedFrames, TURN_PER_FRAME, WaitForFrame, QUERY }
  from '../pages/bench_page.js';

const layout = Layout();
const viewers = [];

function DrawAll() {
  for (const viewer of viewers) viewer.render();
  for (const viewer of viewers) WaitForFrame(viewer.renderer.getContext());
}

// Six new skins, from their PNG bytes to the end of the frame that shows them, in milliseconds,
// along one of the two ways its loadSkin takes them: `dataUrl`, an image element's source (data
// URLs made before the clock starts: faster than blob URLs), or `imageBitmap`, an ImageBitmap
// the page decodes from the bytes itself. The bench times both and keeps the faster.
async function PageChange(ids, path = 'dataUrl') {
  if (path === 'imageBitmap') {
    const blobs = ids.map(SkinBlob);
    const start = performance.now();
    const images = await Promise.all(blobs.map((blob) => createImageBitmap(blob)));
    viewers.forEach((viewer, i) => viewer.loadSkin(images[i % images.length]));
    DrawAll();
    return performance.now() - start;
  }
  if (path !== 'dataUrl') throw new Error(`peer: no page-change path "${path}" (dataUrl or imageBitmap)`);
  const urls = await Promise.all(ids.map(SkinDataUrl));
  const start = performance.now();
  await Promise.all(viewers.map((viewer, i) => viewer.loadSkin(urls[i % urls.length])));
  DrawAll();
  return performance.now() - start;
}

// `count` animation frames in which the first viewer's figure turns.
function TurnFrames(count) {
  const viewer = viewers[0];
  return TimedFrames(count, () => {
    viewer.playerObject.rotation.y += TURN_PER_FRAME;
    viewer.render();
    WaitForFrame(viewer.renderer.getContext());
  });
}

function LiveContexts() {
  return viewers.filter((viewer) => !viewer.renderer.getContext().isContextLost()).length;
}

// A cold page: the viewers are created and their skins fetched and loaded as a gallery does, then
// the first frame; its time is counted from the navigation's start.
async function Start() {
  const ids = (QUERY.get('ids') || '0,1,2,3,4,5').split(',').map(Number);
  for (let i = 0; i < layout.n; i++) {
    const canvas = document.createElement('canvas');
    document.body.append(canvas);
    viewers.push(new skinview3d.SkinViewer({ canvas, width: layout.w, height: layout.h, renderPaused: true }));
  }
  document.body.style.width = `${layout.w * layout.cols}px`;
  await Promise.all(viewers.map((viewer, i) => viewer.loadSkin(SkinUrl(ids[i % ids.length]))));
  DrawAll();
  const firstFrameMs = performance.now();
  return {
    firstFrameMs,
    prefetch: Prefetch,
    pageChange: ({ ids, path }) => PageChange(ids, path),
    turnFrames: TurnFrames,
    liveContexts: LiveContexts,
    pixels: viewers.map((viewer) => [viewer.canvas.width, viewer.canvas.height]),
  };
}

window.bench = Start();
