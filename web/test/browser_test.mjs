// The web game in a real browser (make test-web): Debian's chromium, headless, through playwright-core.
//
//   node web/test/browser_test.mjs --site DIR --sim SKIDGAME_SIM --data NATIVE_BUILD --out DIR
//
// One player's session from the intro to Exit, checked through the page's read-only hook, the canvas
// compared pixel for pixel with the script runner's picture of the same state; beside it a small
// high-density window, where the automatic scroll bars show and the pointer must still land. The
// pages' pictures go to --out (the README's browser gallery is taken from there).
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { decodePng } from './png.mjs';
import { GamePage, start } from './page_driver.mjs';

const { values: options } = parseArgs({
  options: { site: { type: 'string' }, sim: { type: 'string' }, data: { type: 'string' }, out: { type: 'string' } },
});
mkdirSync(options.out, { recursive: true });

const kMenuBarHeight = 19;

function check(held, what) {
  if (!held) throw new Error(what);
}

// The script runner's picture of the main window after `script`, with the page's screen size.
function nativePicture(script, screenWidth, screenHeight) {
  const file = join(options.out, 'native.png');
  execFileSync(options.sim, ['--seed', '1', '--screen', `${screenWidth}x${screenHeight}`, '--data', options.data, '-'],
               { input: `${script}\nscreenshot ${file}\n` });
  return decodePng(readFileSync(file));
}

function samePixels(browser, native) {
  check(browser.width === native.width && browser.height === native.height,
        `canvas ${browser.width}x${browser.height}, native picture ${native.width}x${native.height}`);
  let differing = 0, first = null;
  for (let p = 0; p < browser.width * browser.height; ++p) {
    if (browser.rgba.readUInt32BE(p * 4) === native.rgba.readUInt32BE(p * 4)) continue;
    ++differing;
    first ??= p;
  }
  check(differing === 0, `${differing} pixels differ from the native picture, the first at ` +
        `(${first % browser.width}, ${Math.floor(first / browser.width)})`);
}

async function shot(game, name) {
  await game.page.screenshot({ path: join(options.out, `${name}.png`) });
}

// From the intro to Exit on an ordinary screen.
async function playerSession(session) {
  const game = await GamePage.open(session, { width: 1024, height: 768 });
  await game.untilTime(700);
  await shot(game, 'web-start');  // the start window and the restored scaling window on the desktop

  // The intro fills the screen: the canvas is the screen a maximized window fills.
  await game.until('Form3.Visible', 'v === false', 'the scaling window to go');
  await game.until('BitBtn33.Visible', 'v === true', 'Skip Intro');
  const screen = await game.page.evaluate(() => [Module.skidPage.screenWidth, Module.skidPage.screenHeight]);
  check(await game.read('Form1.WindowState') === 2, 'the intro is not maximized');
  await game.untilTime(9300);
  await shot(game, 'web-intro');

  await game.click('BitBtn33');  // Skip Intro
  await game.until('Panel16.Visible', 'v === false', 'the main menu');
  check(await game.read('menu.Visible') === true, 'the main menu does not show');
  await game.page.waitForTimeout(200);  // a frame or two to show it
  // The script runner's screen is what the main window has below its menu bar.
  samePixels(await game.canvasPixels(),
             nativePicture('wait 9300\nclick BitBtn33\nwait 200', screen[0], screen[1] - kMenuBarHeight));
  await shot(game, 'web-menu');

  // At rest the menu's timers tick on, but what they do changes nothing on the screen: nothing goes
  // to the canvas.
  const timeBefore = await game.read('app.time');
  const uploads = await game.page.evaluate(async () => {
    const context = Module.skidPage.context();
    const put = context.putImageData;
    let count = 0;
    context.putImageData = (...args) => { ++count; return put.apply(context, args); };
    await new Promise((resolve) => setTimeout(resolve, 1000));
    context.putImageData = put;
    return count;
  });
  check(uploads === 0, `the menu at rest sent ${uploads} pictures to the canvas in a second`);
  const timeAfter = await game.read('app.time');
  check(timeAfter > timeBefore, `the menu at rest: app.time ${timeBefore} -> ${timeAfter}`);

  // Training, Start, and three seconds of a held Insert drive the car to the right.
  await game.click('BitBtn15');
  await game.click('BitBtn17');
  const startLeft = await game.read('v1.Left');
  await game.holdKey('Insert', 3000);
  const drivenLeft = await game.read('v1.Left');
  check(drivenLeft > startLeft, `Insert held for 3 s: v1.Left ${startLeft} -> ${drivenLeft}`);
  await shot(game, 'web-race');

  // The on-screen buttons press the same keys: from a new run, forward, forward with turbo, back.
  await game.click('BitBtn1');  // New
  await game.until('v1.Left', `v === ${startLeft}`, 'the new run');
  for (const [caption, direction] of [['Left +', 1], ['Left ++', 1], ['Left \u2212', -1]]) {
    const before = await game.read('v1.Left');
    await game.holdButton(caption, 1000);
    const after = await game.read('v1.Left');
    check(Math.sign(after - before) === direction, `"${caption}" held for 1 s: v1.Left ${before} -> ${after}`);
  }

  // Without Insert: the Right arrow, and a gamepad's d-pad, drive forward too.
  const kDpadRight = 15;
  await game.plugInPad();
  for (const [what, hold] of [['the Right arrow', () => game.holdKey('ArrowRight', 1000)],
                              ["a gamepad's d-pad right", () => game.holdPad(kDpadRight, 1000)]]) {
    const before = await game.read('v1.Left');
    await hold();
    const after = await game.read('v1.Left');
    check(after > before, `${what} held for 1 s: v1.Left ${before} -> ${after}`);
  }

  // Menu, Exit: the page says the game has ended and offers to start again.
  await game.click('BitBtn2');
  await game.until('menu.Visible', 'v === true', 'the menu again');
  await game.click('be');
  await game.page.waitForFunction(() => Module.skidPage.endedWith === 0, null, { timeout: 5000 });
  check(await game.page.isVisible('text=Skidmoor has ended.'), 'the ended page does not show');
  check(await game.page.isVisible('button:has-text("Play again")'), 'no offer to play again');
  check(game.errors.length === 0, `console errors: ${game.errors.join(' | ')}`);
}

// A high-density display on a screen smaller than the panels: every game pixel takes 2 x 2 device
// pixels, the main window shows its scroll bars, and a click still lands on what the picture shows.
async function smallDenseScreen(session) {
  const game = await GamePage.open(session, { width: 800, height: 600, scale: 2 });
  const canvas = await game.page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, cssWidth: c.getBoundingClientRect().width, rendering: getComputedStyle(c).imageRendering };
  });
  check(canvas.width === 800 && canvas.cssWidth === 800, `canvas ${canvas.width} pixels over ${canvas.cssWidth} CSS pixels`);
  check(canvas.rendering === 'pixelated', `canvas drawn ${canvas.rendering}`);
  await game.until('BitBtn33.Visible', 'v === true', 'Skip Intro');
  await game.until('Form3.Visible', 'v === false', 'the scaling window to go');
  check(await game.read('Form1.HorzScrollBar.Visible') === true, 'no horizontal scroll bar on a small screen');
  await game.page.mouse.move(400, 300);
  await game.page.mouse.wheel(0, 300);
  await game.until('Form1.VertScrollBar.Position', 'v > 0', 'the wheel to scroll the view');
  await game.click('BitBtn33');
  await game.until('Panel16.Visible', 'v === false', 'Skip Intro clicked on a scrolled, dense screen');
  await shot(game, 'web-small-dense');
  check(game.errors.length === 0, `console errors: ${game.errors.join(' | ')}`);
}

const session = await start(options.site);
const results = await Promise.allSettled([playerSession(session), smallDenseScreen(session)]);
await session.close();
let failed = 0;
for (const [name, result] of [['player session', results[0]], ['small dense screen', results[1]]]) {
  if (result.status === 'fulfilled') {
    console.log(`ok    ${name}`);
  } else {
    ++failed;
    console.log(`FAIL  ${name}: ${result.reason?.message ?? result.reason}`);
  }
}
process.exit(failed ? 1 : 0);
