// A player on a touch screen (tablet, phone sideways, phone upright), from the intro into a race by
// taps alone: the whole game shows without a scroll bar, a tap on a control is a click, the drive
// buttons are thumb-sized where thumbs are, and fingers on them drive as the keys do.
import { GamePage } from './page_driver.mjs';

const kThumb = 48;  // CSS pixels, the least a finger hits reliably

// What the default speed extra (SP2) adds to the counter of each command at every press.
const kTurboGain = 40, kBackGain = 10;

function check(held, what) {
  if (!held) throw new Error(what);
}

export async function touchSession(session, screen, shot) {
  const game = await GamePage.open(session, screen);
  await game.until('BitBtn33.Visible', 'v === true', 'Skip Intro');
  await game.until('Form3.Visible', 'v === false', 'the scaling window to go');
  await game.tap('BitBtn33');  // Skip Intro
  await game.until('Panel16.Visible', 'v === false', 'the main menu after a tap on Skip Intro');
  // The first tap starts the sound, on the browser's audio thread.
  await game.page.waitForFunction(() => Module.skidPage.sound.context?.state === 'running' &&
                                        Module.skidPage.sound.output === 'worklet', null, { timeout: 5000 })
    .catch(() => { throw new Error('the sound did not start at the first tap'); });
  await game.page.waitForTimeout(300);
  await shot(game, 'menu');

  // After the intro the game's screen holds all its panels, and the page itself does not scroll.
  for (const bar of ['Form1.HorzScrollBar.Visible', 'Form1.VertScrollBar.Visible']) {
    check(await game.read(bar) === false, `${bar} on a ${screen.width} x ${screen.height} page`);
  }
  const page = await game.page.evaluate(() => {
    const root = document.scrollingElement;
    return { scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight };
  });
  check(!page.scrolls, 'the page scrolls');

  // Thumb-sized buttons; held sideways, back at the lower left, forward and turbo at the lower right.
  const buttons = {};
  for (const caption of ['\u25C0 Back', 'Forward \u25B6', 'Turbo \u25B6\u25B6']) {
    buttons[caption] = await game.buttonCentre(caption);
    const { width, height } = buttons[caption];
    check(width >= kThumb && height >= kThumb, `"${caption}" is ${width} x ${height} CSS pixels`);
  }
  if (screen.width > screen.height) {
    const low = (b) => b.y > screen.height / 2;
    check(low(buttons['\u25C0 Back']) && buttons['\u25C0 Back'].x < screen.width / 4, 'Back is not at the lower left');
    for (const caption of ['Forward \u25B6', 'Turbo \u25B6\u25B6']) {
      check(low(buttons[caption]) && buttons[caption].x > (3 * screen.width) / 4, `"${caption}" is not at the lower right`);
    }
  }

  await game.tap('BitBtn15');  // Training
  await game.until('STR.Visible', 'v === true', 'the start panel after a tap on Training');
  await game.tap('BitBtn17');  // Start
  await game.until('STR.Visible', 'v === false', 'the race after a tap on Start');

  // Two seconds of a finger on Forward drive the car.
  const startLeft = await game.read('v1.Left');
  await game.touchButtons(['Forward \u25B6'], 2000);
  const drivenLeft = await game.read('v1.Left');
  check(drivenLeft > startLeft, `a finger on Forward for 2 s: v1.Left ${startLeft} -> ${drivenLeft}`);
  await shot(game, 'race');

  // Turbo and Back held together by two fingers: neither cancels the other, each presses its key
  // as often as a held key repeats (every 33 ms), as two held keys would.
  await game.tap('BitBtn1');  // New: the counters start again from nothing
  await game.until('v1.Left', `v === ${startLeft}`, 'the new run');
  await game.touchButtons(['Turbo \u25B6\u25B6', '\u25C0 Back'], 1000);
  const turbos = (await game.read('turboPower')) / kTurboGain, backs = (await game.read('power')) / kBackGain;
  check(turbos >= 20 && backs >= 20 && Math.abs(turbos - backs) <= 3,
        `Turbo and Back held together for 1 s pressed turbo ${turbos} and back ${backs} times`);
  check(game.errors.length === 0, `console errors: ${game.errors.join(' | ')}`);
  await game.page.context().close();
}
