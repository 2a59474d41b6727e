// Drives the web game in Debian's chromium through playwright-core, for the tests and measurements:
// the page's read-only hook, and the player's mouse, keys and on-screen buttons.
import { createRequire } from 'node:module';
import { serve } from '../serve.mjs';

const { chromium } = createRequire(`${process.env.PLAYWRIGHT_DIR}/`)('playwright-core');

// The built page served on a free port, and the system's chromium, headless.
export async function start(site) {
  const server = await serve(site, 0);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  const url = `http://localhost:${server.address().port}/`;
  return { browser, url, close: async () => { await browser.close(); server.close(); } };
}

// The screens the tests and measurements play on: a desktop, a tablet, and a phone held either way
// (a device pixel ratio of 3 and touch, as phones have).
export const kScreens = {
  desktop: { width: 1280, height: 800 },
  tablet: { width: 1024, height: 768, touch: true },
  phoneSideways: { width: 844, height: 390, scale: 3, touch: true },
  phoneUpright: { width: 390, height: 844, scale: 3, touch: true },
};

// The browser under test has no gamepad: a stand-in with the standard layout that the page's Gamepad
// API reports once the test plugs it in, until it pulls it out (window.testPad).
function standInGamepad() {
  const button = (down) => ({ pressed: down, touched: down, value: down ? 1 : 0 });
  const pad = { id: 'Stand-in pad (STANDARD GAMEPAD)', index: 0, connected: false, mapping: 'standard',
                timestamp: 0, axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => button(false)) };
  navigator.getGamepads = () => [pad.connected ? pad : null];
  const plug = (connected) => {
    pad.connected = connected;
    const e = new Event(connected ? 'gamepadconnected' : 'gamepaddisconnected');
    Object.defineProperty(e, 'gamepad', { value: pad });
    window.dispatchEvent(e);
  };
  window.testPad = {
    plugIn: () => plug(true),
    pullOut: () => plug(false),
    set(index, down) {
      pad.buttons[index] = button(down);
      pad.timestamp += 1;
    },
  };
}

export class GamePage {
  // Opens the page in a fresh browser window; console errors and uncaught exceptions are kept.
  static async open(session, { width = 1024, height = 768, scale = 1, touch = false } = {}, url = session.url) {
    const context = await session.browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale,
                                                       hasTouch: touch, isMobile: touch && scale > 1 });
    await context.addInitScript(standInGamepad);
    const page = await context.newPage();
    const game = new GamePage(page);
    page.on('console', (m) => { if (m.type() === 'error') game.errors.push(m.text()); });
    page.on('pageerror', (e) => game.errors.push(String(e)));
    await page.goto(url);
    await game.started();
    return game;
  }

  // The game runs and its first picture is on the screen.
  started() {
    return this.page.waitForFunction(() => window.Module?.skidPage?.program && Module.skidPage.firstFrameMs !== null);
  }

  constructor(page) {
    this.page = page;
    this.errors = [];
  }

  read(ref) { return this.page.evaluate((r) => Module.skidPage.read(r), ref); }

  async until(ref, test, what, timeout = 20000) {
    await this.page.waitForFunction(([r, t]) => new Function('v', `return ${t}`)(Module.skidPage.read(r)),
                                    [ref, test], { timeout, polling: 50 }).catch(() => {
      throw new Error(`waited in vain for ${what ?? `${ref}: ${test}`}`);
    });
  }

  // The game's time reaches `ms`.
  untilTime(ms) { return this.until('app.time', `v >= ${ms}`, `app.time ${ms}`, ms + 20000); }

  // Where the player aims at control NAME, in the page's CSS pixels.
  async centre(name) {
    const at = await this.page.evaluate((n) => Module.skidPage.centre(n), name);
    if (!at) throw new Error(`no control ${name}`);
    return at;
  }

  // The player clicks the middle of control NAME with the mouse.
  async click(name) {
    const at = await this.centre(name);
    await this.page.mouse.click(at.x, at.y);
  }

  // The player taps the middle of control NAME with a finger.
  async tap(name) {
    const at = await this.centre(name);
    await this.page.touchscreen.tap(at.x, at.y);
  }

  // A key held for `ms`, repeating every 33 ms as the keyboard does.
  async holdKey(key, ms) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      await this.page.keyboard.down(key);
      await this.page.waitForTimeout(33);
    }
    await this.page.keyboard.up(key);
  }

  // The stand-in gamepad is plugged in; the page sees it within the seconds it looks out for pads
  // (web/pad_watch.js), and the game hears of it within a frame.
  async plugInPad() {
    await this.page.evaluate(() => window.testPad.plugIn());
    await this.page.waitForFunction(() => Module.skidPage.padsInUse, null, { timeout: 10000 });
    await this.page.waitForTimeout(100);
  }

  // The stand-in gamepad is pulled out: the game lets go of it and the page looks out for pads again.
  async pullOutPad() {
    await this.page.evaluate(() => window.testPad.pullOut());
    await this.page.waitForFunction(() => !Module.skidPage.padsInUse, null, { timeout: 5000 });
  }

  // Button `index` of the stand-in gamepad (standard layout: 15 is the d-pad's right) held for `ms`.
  async holdPad(index, ms) {
    await this.page.evaluate((i) => window.testPad.set(i, true), index);
    await this.page.waitForTimeout(ms);
    await this.page.evaluate((i) => window.testPad.set(i, false), index);
  }

  // The middle of the page's button CAPTION, and its size.
  async buttonCentre(caption) {
    const box = await this.page.getByRole('button', { name: caption, exact: true }).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2, width: box.width, height: box.height };
  }

  // An on-screen driving button held down with the mouse for `ms`.
  async holdButton(caption, ms) {
    const at = await this.buttonCentre(caption);
    await this.page.mouse.move(at.x, at.y);
    await this.page.mouse.down();
    await this.page.waitForTimeout(ms);
    await this.page.mouse.up();
  }

  // Fingers on the page's buttons CAPTIONS, all at once, for `ms` (the browser's own touch input).
  async touchButtons(captions, ms) {
    const cdp = await this.page.context().newCDPSession(this.page);
    const touchPoints = [];
    for (const [id, caption] of captions.entries()) {
      const { x, y } = await this.buttonCentre(caption);
      touchPoints.push({ x, y, id });
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
    await this.page.waitForTimeout(ms);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
  }

  // The canvas's pixels, RGBA.
  async canvasPixels() {
    const { width, height, base64 } = await this.page.evaluate(() => {
      const c = document.getElementById('canvas');
      const bytes = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return { width: c.width, height: c.height, base64: btoa(text) };
    });
    return { width, height, rgba: Buffer.from(base64, 'base64') };
  }
}
