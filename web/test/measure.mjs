// Measures the web game in Debian's chromium (make web-measure): the sizes of what the page loads,
// the time from opening the page to the intro's first picture, and the page's CPU at the main menu
// and in a race with Insert held, from Chrome's own metrics (DevTools protocol, Performance domain).
//
//   node web/test/measure.mjs --site DIR [--seconds 20] [--rounds 3]
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { GamePage, start } from './page_driver.mjs';

const { values: options } = parseArgs({
  options: { site: { type: 'string' }, seconds: { type: 'string', default: '20' }, rounds: { type: 'string', default: '3' } },
});
const seconds = Number(options.seconds);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The renderer's busy time over `ms` of wall time, as a share of one core: the main thread's tasks
// (script, layout, paint) and, separately, the script alone.
async function cpuShare(cdp, page, ms, during = () => page.waitForTimeout(ms)) {
  const sample = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const m = Object.fromEntries(metrics.map(({ name, value }) => [name, value]));
    return { task: m.TaskDuration, script: m.ScriptDuration, at: performance.now() };
  };
  const before = await sample();
  await during();
  const after = await sample();
  const wall = (after.at - before.at) / 1000;
  return { task: (100 * (after.task - before.task)) / wall, script: (100 * (after.script - before.script)) / wall };
}

async function round(session) {
  const game = await GamePage.open(session, { width: 1280, height: 1024 });
  const cdp = await game.page.context().newCDPSession(game.page);
  await cdp.send('Performance.enable', { timeMetricsMode: 'threadTicks' });
  const firstFrameMs = await game.page.evaluate(() => Module.skidPage.firstFrameMs);
  await game.until('BitBtn33.Visible', 'v === true', 'Skip Intro');
  await game.until('Form3.Visible', 'v === false', 'the scaling window to go');
  await game.click('BitBtn33');
  await game.until('Panel16.Visible', 'v === false', 'the main menu');
  await game.page.waitForTimeout(1000);
  const menu = await cpuShare(cdp, game.page, seconds * 1000);
  await game.click('BitBtn15');
  await game.click('BitBtn17');
  // Insert held, as on the desktop: the car drives and, where the track stops it, the game goes on.
  const race = await cpuShare(cdp, game.page, seconds * 1000, () => game.holdKey('Insert', seconds * 1000));
  await game.page.context().close();
  return { firstFrameMs, menu, race };
}

const sizes = Object.fromEntries(['skidmoor.wasm', 'skidmoor.js', 'skidmoor.data', 'index.html', 'page.js']
  .map((f) => [f, statSync(join(options.site, f)).size]));
const session = await start(options.site);
const rounds = [];
for (let i = 0; i < Number(options.rounds); ++i) rounds.push(await round(session));
await session.close();

const mb = (bytes) => (bytes / 1e6).toFixed(2);
console.log(`module ${mb(sizes['skidmoor.wasm'])} MB, loader ${mb(sizes['skidmoor.js'])} MB, data ${mb(sizes['skidmoor.data'])} MB,` +
            ` page ${mb(sizes['index.html'] + sizes['page.js'])} MB`);
console.log(`page open to the intro's first picture: ${median(rounds.map((r) => r.firstFrameMs)).toFixed(0)} ms (median of ${rounds.length})`);
for (const part of ['menu', 'race']) {
  const task = median(rounds.map((r) => r[part].task)), script = median(rounds.map((r) => r[part].script));
  console.log(`CPU ${part}: ${task.toFixed(1)} % of a core on the page's main thread (script ${script.toFixed(1)} %)`);
}
