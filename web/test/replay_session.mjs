// A recording dropped on the page plays there exactly as the script runner plays it: the same seed,
// the same inputs at the same game times, the same end. A damaged one is explained, and the game
// starts as usual.
import { execFileSync } from 'node:child_process';
import { GamePage, kScreens } from './page_driver.mjs';

function check(held, what) {
  if (!held) throw new Error(what);
}

// Training, Start, then Insert held for a second and Ctrl+Insert for another; the main menu's
// panels lie at the same client points on every screen that holds them.
function recording() {
  const lines = ['# skidmoor recording, version test: --seed 4242 --screen 1280x730', 'wait 12200',
                 'mousedown 529 312', 'mouseup 529 312', 'wait 500', 'mousedown 540 468', 'mouseup 540 468'];
  for (const key of ['Insert', 'ctrl+Insert']) {
    for (let i = 0; i < 30; ++i) lines.push('wait 33', `keydown ${key}`);
  }
  lines.push('wait 1500', 'close');
  return `${lines.join('\n')}\n`;
}

const kEnd = ['app.time', 'v1.Left', 'v1.Top', 'points', 'power', 'turboPower', 'hudTime', 'STR.Visible'];

// The script runner's end of the recording, reference by reference.
function runnerEnd(sim, data, text) {
  const out = execFileSync(sim, ['--data', data, '-'], { input: `${text}${kEnd.map((r) => `print ${r}`).join('\n')}\n` });
  // Each line `ref=value`.
  return Object.fromEntries(out.toString().trim().split('\n').map((line) => line.split('=', 2)));
}

async function drop(game, name, text) {
  await game.page.evaluate(([n, t]) => {
    const files = new DataTransfer();
    files.items.add(new File([t], n, { type: 'text/plain' }));
    for (const type of ['dragover', 'drop']) {
      document.body.dispatchEvent(new DragEvent(type, { dataTransfer: files, bubbles: true, cancelable: true }));
    }
  }, [name, text]);
}

export async function replaySession(session, sim, data) {
  const text = recording();
  const expected = runnerEnd(sim, data, text);
  const game = await GamePage.open(session, kScreens.desktop);

  // Dropped, the recording starts the game again and plays to its close.
  const reloaded = game.page.waitForEvent('load');
  await drop(game, 'race.skidrec', text);
  await reloaded;
  await game.started();
  check(await game.page.isVisible('#replay'), 'no note that a recording plays');
  await game.page.waitForSelector('#ended:not([hidden])', { timeout: 40000 });
  check(await game.page.isHidden('#replay'), 'the note stays after the recording played out');
  for (const ref of kEnd) {
    const value = String(await game.read(ref));
    check(value === expected[ref], `${ref}: ${value} in the page, ${expected[ref]} in the runner`);
  }

  // A damaged recording: the reason with the file and line, and the game as usual.
  await game.page.click('#again');
  await game.started();
  const again = game.page.waitForEvent('load');
  await drop(game, 'broken.skidrec', `${text.split('\n')[0]}\nmousedown 529\n`);
  await again;
  await game.started();
  await game.page.waitForSelector('#replay-failed:not([hidden])', { timeout: 5000 });
  const why = await game.page.textContent('#replay-failed');
  check(why.includes('broken.skidrec:2') && why.includes('mousedown'), `the damaged recording: "${why}"`);
  check(await game.page.isHidden('#replay'), 'a damaged recording is said to play');
  await game.until('BitBtn33.Visible', 'v === true', 'the intro of a game without the recording');
  check(game.errors.length === 0, `console errors: ${game.errors.join(' | ')}`);
  await game.page.context().close();
}
