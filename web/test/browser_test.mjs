// The web game in a real browser (make test-web): Debian's chromium, headless, through playwright-core.
//
//   node web/test/browser_test.mjs --site DIR --sim SKIDGAME_SIM --data NATIVE_BUILD --out DIR
//
// One player's session on a desktop from the intro to Exit, checked through the page's read-only hook,
// the canvas compared pixel for pixel with the script runner's picture of the same state; a small
// high-density window, where the game is scaled to fit and its own scroll bars still work; taps and
// fingers on a tablet and on a phone held either way; offline play; the music that comes after the
// start; and what the page says when it cannot run. The pages' pictures go to --out (the README's
// browser gallery is taken from there).
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { failureSession } from './failure_session.mjs';
import { musicSession } from './music_session.mjs';
import { offlineSession } from './offline_session.mjs';
import { replaySession } from './replay_session.mjs';
import { GamePage, kScreens, start } from './page_driver.mjs';
import { decodePng } from './png.mjs';
import { touchSession } from './touch_session.mjs';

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

// From the intro to Exit on a desktop, with the mouse and the keyboard.
async function playerSession(session) {
  const game = await GamePage.open(session, kScreens.desktop);
  await game.untilTime(700);
  await shot(game, 'web-start');  // the start window and the restored scaling window on the desktop

  // A page with room for the panels shows the game's pixels as they are, one to one.
  const canvas = await game.page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, cssWidth: c.getBoundingClientRect().width, rendering: getComputedStyle(c).imageRendering };
  });
  check(canvas.width === canvas.cssWidth && canvas.rendering === 'pixelated',
        `canvas ${canvas.width} pixels over ${canvas.cssWidth} CSS pixels, drawn ${canvas.rendering}`);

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

  // A hidden page stops the game's clock: nothing moves while the browser keeps it waiting.
  const hide = (hidden) => game.page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await hide(true);
  const hiddenAt = await game.read('app.time');
  await game.page.waitForTimeout(1500);
  const hiddenUntil = await game.read('app.time');
  await hide(false);
  check(hiddenUntil - hiddenAt < 100, `hidden for 1.5 s: app.time ${hiddenAt} -> ${hiddenUntil}`);
  await game.untilTime(hiddenUntil + 500);

  // The on-screen buttons press the same keys: forward, forward with turbo, back, each from a new run
  // (where a run goes on, the presses and crusher may have wrecked the car by then).
  for (const [caption, direction] of [['Forward \u25B6', 1], ['Turbo \u25B6\u25B6', 1], ['\u25C0 Back', -1]]) {
    await game.click('BitBtn1');  // New
    await game.until('v1.Left', `v === ${startLeft}`, 'the new run');
    const before = await game.read('v1.Left');
    await game.holdButton(caption, 1000);
    const after = await game.read('v1.Left');
    check(Math.sign(after - before) === direction, `"${caption}" held for 1 s: v1.Left ${before} -> ${after}`);
  }

  // Without Insert: the Right arrow, and a gamepad's d-pad, drive forward too; a pad pulled out and
  // plugged in again drives again.
  const kDpadRight = 15;
  const padAgain = async () => {
    await game.pullOutPad();
    await game.plugInPad();
    await game.holdPad(kDpadRight, 1000);
  };
  await game.plugInPad();
  for (const [what, hold] of [['the Right arrow', () => game.holdKey('ArrowRight', 1000)],
                              ["a gamepad's d-pad right", () => game.holdPad(kDpadRight, 1000)],
                              ['the d-pad of a gamepad plugged in again', padAgain]]) {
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

// A high-density display on a page smaller than the panels: the game is scaled to fit, without a
// scroll bar; when a framed border style leaves the maximized window too little room, the window's
// own scroll bars show, scroll with the wheel, and a click still lands on what the picture shows.
async function smallDenseScreen(session) {
  const game = await GamePage.open(session, { width: 800, height: 600, scale: 2 });
  const canvas = await game.page.evaluate(() => {
    const c = document.getElementById('canvas'), box = c.getBoundingClientRect();
    return { width: c.width, height: c.height, cssWidth: box.width, cssHeight: box.height, right: box.right };
  });
  check(canvas.width === 1033 && canvas.height === 716, `the screen is ${canvas.width} x ${canvas.height}`);
  check(Math.abs(canvas.cssWidth / canvas.cssHeight - 1033 / 716) < 0.01 && canvas.right <= 800,
        `the screen shows ${canvas.cssWidth} x ${canvas.cssHeight} CSS pixels`);
  await game.until('BitBtn33.Visible', 'v === true', 'Skip Intro');
  await game.until('Form3.Visible', 'v === false', 'the scaling window to go');
  await game.click('BitBtn33');
  // The menu stands under the intro's panel all along: the intro is gone once its panel is.
  await game.until('Panel16.Visible', 'v === false', 'the main menu');
  check(await game.read('Form1.HorzScrollBar.Visible') === false, 'a scroll bar on a fitted screen');

  // Options: "bs Single", OK: the maximized window now has a caption bar.
  await game.click('BitBtn13');
  await game.click('CheckBox6');
  await game.click('Button1');
  await game.until('Form1.VertScrollBar.Visible', 'v === true', "the window's scroll bars under its caption");
  const at = await game.centre('BitBtn15');
  await game.page.mouse.move(at.x, at.y);
  await game.page.mouse.wheel(0, 300);
  await game.until('Form1.VertScrollBar.Position', 'v > 0', 'the wheel to scroll the view');
  await game.click('BitBtn15');  // Training
  await game.until('STR.Visible', 'v === true', 'Training clicked on a scrolled, scaled screen');
  await shot(game, 'web-small-dense');
  check(game.errors.length === 0, `console errors: ${game.errors.join(' | ')}`);
}

// Touch screens: a tablet and a phone either way round.
const touchScreens = [['tablet', kScreens.tablet], ['phone sideways', kScreens.phoneSideways],
                      ['phone upright', kScreens.phoneUpright]];
const shotFor = (name) => (game, what) => shot(game, `web-${name.replace(' ', '-')}-${what}`);

const session = await start(options.site);
const groups = [
  ['player session', () => playerSession(session)],
  ['small dense screen', () => smallDenseScreen(session)],
  ...touchScreens.map(([name, screen]) => [`touch on a ${name}`, () => touchSession(session, screen, shotFor(name))]),
  ['offline', () => offlineSession(session, options.site, options.data)],
  ['music after the start', () => musicSession(session)],
  ['failures', () => failureSession(session, options.site)],
  ['a dropped recording', () => replaySession(session, options.sim, options.data)],
];
// Two at a time: the machine's two cores also run each page's game in real time.
const results = [];
for (let i = 0; i < groups.length; i += 2) {
  results.push(...await Promise.allSettled(groups.slice(i, i + 2).map(([, run]) => run())));
}
await session.close();
let failed = 0;
for (const [i, [name]] of groups.entries()) {
  const result = results[i];
  if (result.status === 'fulfilled') {
    console.log(`ok    ${name}`);
  } else {
    ++failed;
    console.log(`FAIL  ${name}: ${result.reason?.message ?? result.reason}`);
  }
}
process.exit(failed ? 1 : 0);
