// The music comes after the start: a track the game asks for while it is still on its way waits for
// it and then sounds whole; a track that does not come is a missing file, for which the game sounds
// its alert (three quarters of a second).
import { GamePage, kScreens } from './page_driver.mjs';

const kMenuMusic = 'Data/Sound/Orvane.sd';
const kMenuMusicSeconds = 112, kAlertSeconds = 0.75;

function check(held, what) {
  if (!held) throw new Error(what);
}

// The menu track's answer waits for `answer()`; the page's sounds are noted, in seconds, as they
// are handed over to be played.
async function menuMusicWhen(session, answer, play) {
  const context = await session.browser.newContext({ viewport: kScreens.desktop });
  await context.route('**/Orvane.sd.flac', async (route) => answer(route));
  const page = await context.newPage();
  const game = new GamePage(page);
  try {
    await page.goto(session.url);
    await game.started();
    await page.evaluate(() => {
      const sound = Module.skidPage.sound, play = sound.play.bind(sound);
      window.soundedSeconds = [];
      sound.play = (samples) => {
        window.soundedSeconds.push(samples.length / sound.rate);
        play(samples);
      };
    });
    await game.until('BitBtn33.Visible', 'v === true', 'Skip Intro');
    await game.click('BitBtn33');  // the menu, and its music
    await game.until('sound.last', `v === "${kMenuMusic}"`, 'the menu music to be asked for');
    await play(game, () => page.evaluate(() => window.soundedSeconds));
  } finally {
    await context.close();
  }
}

export async function musicSession(session) {
  // On its way: nothing sounds in the menu music's place until the track has come, then all of it.
  let letItCome;
  const held = new Promise((resolve) => { letItCome = resolve; });
  await menuMusicWhen(session, async (route) => {
    await held;
    await route.continue();
  }, async (game, sounded) => {
    const before = (await sounded()).length;
    await game.page.waitForTimeout(500);
    check((await sounded()).length === before, `sounded before the track came: ${(await sounded()).slice(before)} s`);
    letItCome();
    await game.page.waitForFunction((n) => window.soundedSeconds.length > n, before, { timeout: 20000 });
    const seconds = (await sounded()).at(-1);
    check(Math.abs(seconds - kMenuMusicSeconds) < 0.01, `the menu music, once come, sounded ${seconds} s`);
  });

  // Never to come: the alert.
  await menuMusicWhen(session, (route) => route.fulfill({ status: 404, body: 'not found' }), async (game, sounded) => {
    const seconds = (await sounded()).at(-1);
    check(Math.abs(seconds - kAlertSeconds) < 0.01, `the missing menu music sounded ${seconds} s`);
  });
}
