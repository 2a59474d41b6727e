// The game kept for a second visit and offline play: a valid web app manifest with the game's icons,
// a service worker that, once the first visit has everything, starts the game again with no server
// at all, and the music back in the game's files sample for sample, as the build generated it.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from '../serve.mjs';
import { GamePage, kScreens } from './page_driver.mjs';
import { decodePng } from './png.mjs';

function check(held, what) {
  if (!held) throw new Error(what);
}

async function checkManifest(game, url) {
  const cdp = await game.page.context().newCDPSession(game.page);
  const { errors, data } = await cdp.send('Page.getAppManifest');
  check(data && errors.length === 0, `the manifest: ${errors.map((e) => e.message).join(' | ') || 'none'}`);
  const manifest = JSON.parse(data);
  check(manifest.name === 'Skidmoor' && manifest.display === 'standalone' && manifest.orientation === 'landscape',
        `the manifest's name, display and orientation: ${manifest.name}, ${manifest.display}, ${manifest.orientation}`);
  for (const size of [192, 512]) {
    const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}` && i.type === 'image/png');
    check(icon, `no ${size} px icon in the manifest`);
    const png = decodePng(Buffer.from(await (await fetch(new URL(icon.src, url))).arrayBuffer()));
    check(png.width === size && png.height === size, `${icon.src} is ${png.width} x ${png.height}`);
  }
}

// The SHA-256 of a file of the game's file system in the page.
function digestInPage(game, path) {
  return game.page.evaluate(async (p) => {
    const digest = await crypto.subtle.digest('SHA-256', Module.FS.readFile(p));
    return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
  }, path);
}

export async function offlineSession(session, site, data) {
  // A server of its own, which goes away half-way.
  const server = await serve(site, 0);
  const url = `http://localhost:${server.address().port}/`;
  const game = await GamePage.open(session, kScreens.desktop, url);
  await checkManifest(game, url);
  // The worker takes the page over once it has cached everything.
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000, polling: 200 });
  // No server any more: the network has nothing of the game.
  server.closeAllConnections();
  server.close();

  await game.page.reload();
  await game.started();
  await game.until('app.time', 'v >= 4500', 'the intro, offline');
  for (const track of ['Data/Sound/Orvane.sd', 'Data/Sound/Machine Track.sd']) {
    await game.page.waitForFunction((t) => !Module.skidPage.stillFetching(t), track, { timeout: 20000 });
    const native = createHash('sha256').update(readFileSync(join(data, track))).digest('hex');
    check(await digestInPage(game, `/${track}`) === native, `${track} offline is not the build's file`);
  }
  check(game.errors.length === 0, `console errors: ${game.errors.join(' | ')}`);
  await game.page.context().close();
}
