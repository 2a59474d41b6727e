// Measures the web game (make web-measure) beside the native game:
//   - the sizes of what the page loads, and the bytes that come over the wire before the game's first
//     picture (the intro's start) and in all;
//   - the time from opening the page to that picture;
//   - the CPU share of every process of the browser (from /proc) at the idle main menu and in a race
//     with Insert held, and the native game's share in the same run, on a screen of the same size,
//     the two taking turns round by round so that a busy spell of the machine falls on both; beside
//     it its X server's share, the work of putting its pictures on the screen that the browser's GPU
//     process does for the page;
//   - Lighthouse's scores, as a phone and as a desktop (medians of three runs).
//
//   node web/test/measure.mjs --site DIR --native NATIVE_BUILD [--seconds 20] [--rounds 3]
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { parseArgs } from 'node:util';
import { serve } from '../serve.mjs';
import { lighthouseScores } from './lighthouse.mjs';
import { NativeGame } from './native_game.mjs';
import { GamePage, start } from './page_driver.mjs';
import { childOf, treeShare } from './process_cpu.mjs';

const { values: options } = parseArgs({
  options: { site: { type: 'string' }, native: { type: 'string' }, seconds: { type: 'string', default: '20' },
             rounds: { type: 'string', default: '3' } },
});
const seconds = Number(options.seconds);
const kScreen = { width: 1280, height: 1024 };

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
// Chromium's processes by their --type, as the report names them.
const kKinds = { chromium: 'browser process', 'gpu-process': 'GPU process', renderer: 'renderer', utility: 'audio and network' };
const mb = (bytes) => (bytes / 1e6).toFixed(2);

// The browser's processes: the one playwright-core started, and everything under it.
const browserRoot = () => childOf(process.pid, 'chromium');

async function nativeRound() {
  const game = await NativeGame.start(options.native, `${kScreen.width}x${kScreen.height}`);
  // The game's share and its X server's over the same span.
  const shares = async () => {
    const [own, x] = await Promise.all([game.pid, game.serverPid].map((pid) => treeShare(pid, () => sleep(seconds * 1000))));
    return { total: own.total, xServer: x.total };
  };
  try {
    await game.toMenu();
    const menu = await shares();
    await game.toRace();
    await sleep(1000);
    const race = await shares();
    return { menu, race };
  } finally {
    await game.close();
  }
}

async function webRound(session) {
  const game = await GamePage.open(session, kScreen);
  const firstFrameMs = await game.page.evaluate(() => Module.skidPage.firstFrameMs);
  await game.until('BitBtn33.Visible', 'v === true', 'Skip Intro');
  await game.until('Form3.Visible', 'v === false', 'the scaling window to go');
  await game.click('BitBtn33');
  await game.until('Panel16.Visible', 'v === false', 'the main menu');
  await game.page.waitForTimeout(1000);
  const root = browserRoot();
  const menu = await treeShare(root, () => game.page.waitForTimeout(seconds * 1000));
  await game.click('BitBtn15');
  await game.click('BitBtn17');
  // Insert held, as on the desktop: the car drives and, where the track stops it, the game goes on.
  const race = await treeShare(root, () => game.holdKey('Insert', seconds * 1000));
  await game.page.context().close();
  return { firstFrameMs, menu, race };
}

// The bytes that came over the wire (headers included) on a first visit, nothing kept: until the game's
// first picture, and in all once the music has come, from the page's own resource timings.
async function download(session) {
  const context = await session.browser.newContext({ viewport: kScreen, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(session.url);
  await page.waitForFunction(() => window.Module?.skidPage?.firstFrameMs != null && Module.skidPage.coming.size === 0,
                             null, { timeout: 60000 });
  const wire = await page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    const sum = (list) => list.reduce((bytes, e) => bytes + e.transferSize, 0);
    return { before: sum(entries.filter((e) => e.responseEnd <= Module.skidPage.firstFrameMs)), all: sum(entries) };
  });
  await context.close();
  return wire;
}

function siteSizes() {
  const sizes = {};
  const walk = (dir) => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) walk(path);
      else sizes[path.slice(options.site.length + 1)] = statSync(path).size;
    }
  };
  walk(options.site);
  return sizes;
}

const sizes = siteSizes();
const session = await start(options.site);
const wire = await download(session);
const rounds = [];
for (let i = 0; i < Number(options.rounds); ++i) rounds.push({ native: await nativeRound(), web: await webRound(session) });
await session.close();
const server = await serve(options.site, 0);
const scores = await lighthouseScores(`http://localhost:${server.address().port}/`);
server.close();

const page = Object.entries(sizes).filter(([f]) => /\.(html|js|webmanifest|png)$/.test(f) && !f.startsWith('skidmoor'))
  .reduce((sum, [, size]) => sum + size, 0);
const music = Object.entries(sizes).filter(([f]) => f.endsWith('.flac')).reduce((sum, [, size]) => sum + size, 0);
console.log(`module ${mb(sizes['skidmoor.wasm'])} MB, loader ${mb(sizes['skidmoor.js'])} MB, data package ${mb(sizes['skidmoor.data'])} MB,` +
            ` page ${mb(page)} MB, music ${mb(music)} MB (FLAC, after the start)`);
console.log(`over the wire: ${mb(wire.before)} MB before the first picture, ${mb(wire.all)} MB in all`);
console.log(`page open to the first picture: ${median(rounds.map((r) => r.web.firstFrameMs)).toFixed(0)} ms (median of ${rounds.length})`);
console.log(`CPU, % of one core over ${seconds} s, medians of ${rounds.length} rounds, the same ${kScreen.width} x ${kScreen.height} screen:`);
for (const part of ['menu', 'race']) {
  const native = median(rounds.map((r) => r.native[part].total)), web = median(rounds.map((r) => r.web[part].total));
  const xServer = median(rounds.map((r) => r.native[part].xServer));
  const kinds = Object.keys(rounds[0].web[part].byKind)
    .map((kind) => [kind, median(rounds.map((r) => r.web[part].byKind[kind] ?? 0))]).filter(([, share]) => share >= 0.05)
    .sort((a, b) => b[1] - a[1]).map(([kind, share]) => `${kKinds[kind] ?? kind} ${share.toFixed(1)}`).join(', ');
  console.log(`  ${part}: native ${native.toFixed(2)} (its X server ${xServer.toFixed(2)}), browser ${web.toFixed(2)} (${kinds}):` +
              ` ${(web / native).toFixed(1)} x the native game, ${(web / (native + xServer)).toFixed(1)} x the game and its X server`);
}
for (const [form, s] of Object.entries(scores)) {
  console.log(`Lighthouse as a ${form}: performance ${s.performance} (runs: ${s.performances.join(', ')}), accessibility ${s.accessibility},` +
              ` best practices ${s['best-practices']}, SEO ${s.seo}${s.shortfalls.length ? ` (short of full marks: ${s.shortfalls.join('; ')})` : ''}`);
}
