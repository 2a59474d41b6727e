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

// The browser under test has no gamepad: a stand-in with the standard layout that the page's Gamepad
// API reports once the test plugs it in (window.testPad).
function standInGamepad() {
  const button = (down) => ({ pressed: down, touched: down, value: down ? 1 : 0 });
  const pad = { id: 'Stand-in pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
                timestamp: 0, axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => button(false)) };
  let plugged = false;
  navigator.getGamepads = () => [plugged ? pad : null];
  window.testPad = {
    plugIn() {
      plugged = true;
      const e = new Event('gamepadconnected');
      Object.defineProperty(e, 'gamepad', { value: pad });
      window.dispatchEvent(e);
    },
    set(index, down) {
      pad.buttons[index] = button(down);
      pad.timestamp += 1;
    },
  };
}

export class GamePage {
  // Opens the page in a fresh browser window; console errors and uncaught exceptions are kept.
  static async open(session, { width = 1024, height = 768, scale = 1 } = {}) {
    const context = await session.browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale });
    await context.addInitScript(standInGamepad);
    const page = await context.newPage();
    const game = new GamePage(page);
    page.on('console', (m) => { if (m.type() === 'error') game.errors.push(m.text()); });
    page.on('pageerror', (e) => game.errors.push(String(e)));
    await page.goto(session.url);
    await page.waitForFunction(() => Module.skidPage.program && Module.skidPage.firstFrameMs !== null);
    return game;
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

  // The player clicks the middle of control NAME with the mouse.
  async click(name) {
    const at = await this.page.evaluate((n) => Module.skidPage.centre(n), name);
    if (!at) throw new Error(`no control ${name}`);
    await this.page.mouse.click(at.x, at.y);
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

  // The stand-in gamepad is plugged in; the game hears of it within a frame.
  async plugInPad() {
    await this.page.evaluate(() => window.testPad.plugIn());
    await this.page.waitForTimeout(100);
  }

  // Button `index` of the stand-in gamepad (standard layout: 15 is the d-pad's right) held for `ms`.
  async holdPad(index, ms) {
    await this.page.evaluate((i) => window.testPad.set(i, true), index);
    await this.page.waitForTimeout(ms);
    await this.page.evaluate((i) => window.testPad.set(i, false), index);
  }

  // An on-screen driving button held down with the mouse for `ms`.
  async holdButton(caption, ms) {
    const box = await this.page.getByRole('button', { name: caption, exact: true }).boundingBox();
    await this.page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await this.page.mouse.down();
    await this.page.waitForTimeout(ms);
    await this.page.mouse.up();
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
