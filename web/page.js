// The page around the game's canvas: it fetches the game with its progress shown, fits the screen to
// the page, drives with the on-screen buttons, looks out for gamepads, sounds, pauses while hidden,
// fetches the music after the start, hears what the game tells it (started, first picture, ended,
// failed), plays a recording dropped on it, keeps the game for offline play, and has a read-only hook
// for tests.
import { driveButtons } from './drive_buttons.js';
import { acceptRecordings, recordingPath, takeDroppedRecording } from './dropped_recording.js';
import { fetchGameFiles, kDataPackage } from './game_files.js';
import { fetchLateFiles, kLateFiles } from './late_files.js';
import { watchPads } from './pad_watch.js';
import { PageSound } from './page_sound.js';
import { fitScreen } from './screen_fit.js';

const canvas = document.getElementById('canvas');
const element = (id) => document.getElementById(id);
const show = (id, on) => { element(id).hidden = !on; };

const page = {
  screenWidth: 1,
  screenHeight: 1,
  program: 0,  // the game's handle, once it runs
  firstFrameMs: null,
  endedWith: null,
  sound: null,
  padsInUse: false,  // the game has the pads; the page no longer looks out for them
  coming: new Set(kLateFiles),  // files the game has still to wait for
};
const running = () => page.program && page.endedWith === null;

// ---------------------------------------------------------------------------------------------
// The screen

function fit() {
  const size = fitScreen(document.body, element('screen'), canvas);
  page.screenWidth = size.width;
  page.screenHeight = size.height;
}
fit();
// The game runs a frame only when something may change: a new size is such a thing.
window.addEventListener('resize', () => {
  fit();
  if (running()) Module._skid_wake(page.program);
});
page.context = () => page.context2d || (page.context2d = canvas.getContext('2d', { alpha: false }));

// ---------------------------------------------------------------------------------------------
// What the game tells the page

page.failed = (what) => {
  if (!element('failed').hidden) return;  // the first reason is the one to tell
  element('failure').textContent = `Skidmoor cannot run: ${what}.`;
  show('loading', false);
  show('failed', true);
};

page.started = (program, soundRate) => {
  page.program = program;
  page.sound = new PageSound(soundRate);
  pads.start();
};

// The screen shows only once the game has painted it: until then the page says it is loading.
page.firstFrame = () => {
  page.firstFrameMs = performance.now();
  show('loading', false);
  fetchLateFiles({
    write: (path, bytes) => Module.FS.writeFile(`/${path}`, bytes),
    done: (path) => {
      page.coming.delete(path);
      if (running()) Module.ccall('skid_fetched', null, ['number', 'string'], [page.program, path]);
      if (page.coming.size === 0) keepForOffline();
    },
  });
};
page.stillFetching = (path) => page.coming.has(path);

page.ended = (code) => {
  page.endedWith = code;
  letGoOfButtons();
  pads.stop();
  show('ended', true);
  element('again').focus();
};
element('again').addEventListener('click', () => location.reload());

// A recording plays while the note says so; the player's click or key takes over.
page.replaying = (on) => show('replay', on);
page.replayFailed = (what) => {
  element('replay-failed').textContent = `This recording cannot play: ${what}.`;
  show('replay-failed', true);
  setTimeout(() => show('replay-failed', false), 10000);
};
acceptRecordings(document.body, page.replayFailed);

// ---------------------------------------------------------------------------------------------
// The player

const letGoOfButtons = driveButtons(document.querySelectorAll('.drive'), (key) => {
  if (running()) Module._skid_press_key(key);
});

// A pad seen goes to the game; once the game has let go of the last one, the page looks out again.
const pads = watchPads(() => {
  page.padsInUse = true;
  Module._skid_take_pads(page.program);
});
page.padsGone = () => {
  page.padsInUse = false;
  pads.start();
};

// A hidden page stops the game's clock, and its sound, until it shows again.
document.addEventListener('visibilitychange', () => {
  letGoOfButtons();
  page.sound?.hidden(document.hidden);
  if (running()) Module._skid_set_hidden(page.program, document.hidden);
});

const fullscreen = element('fullscreen');
if (document.fullscreenEnabled) {
  show('fullscreen', true);
  fullscreen.addEventListener('pointerdown', (e) => e.preventDefault());  // the keys stay with the game
  fullscreen.addEventListener('click', async () => {
    if (document.fullscreenElement) return document.exitFullscreen();
    await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
    await screen.orientation?.lock?.('landscape').catch(() => {});  // where the browser allows it
  });
  document.addEventListener('fullscreenchange', () => {
    fullscreen.textContent = document.fullscreenElement ? 'Leave fullscreen' : 'Fullscreen';
  });
}

// ---------------------------------------------------------------------------------------------
// Offline: once everything has come, a service worker keeps the page, the game and its music

function keepForOffline() {
  navigator.serviceWorker?.register('sw.js').catch((e) => console.warn(`Skidmoor will not play offline: ${e.message}`));
}

// ---------------------------------------------------------------------------------------------
// The read-only hook for tests: the script runner's references as JavaScript values (null when
// unknown), and where a player clicks control NAME, in the page's CSS pixels (null when unknown).

page.read = (ref) => {
  const text = Module.ccall('skid_read', 'string', ['number', 'string'], [page.program, ref]);
  if (text === '') return null;
  if (text === 'true' || text === 'false') return text === 'true';
  if (text.startsWith('"')) return text.slice(1, -1).replace(/\\(.)/g, '$1');
  return Number(text);
};
page.centre = (name) => {
  const text = Module.ccall('skid_centre', 'string', ['number', 'string'], [page.program, name]);
  if (text === '') return null;
  const [x, y] = text.split(' ').map(Number);
  const box = canvas.getBoundingClientRect();
  return { x: box.left + ((x + 0.5) * box.width) / canvas.width, y: box.top + ((y + 0.5) * box.height) / canvas.height };
};

// ---------------------------------------------------------------------------------------------
// The game: its module and data package with the progress shown, then its loader

window.Module = { canvas, skidPage: page, print: (text) => console.log(text), printErr: (text) => console.error(text) };

async function load() {
  const progress = element('progress');
  const { module, data } = await fetchGameFiles((share) => {
    if (share === null) progress.removeAttribute('value');
    else progress.value = share;
  });
  Module.getPreloadedPackage = (name, size) => {
    if (data.byteLength !== size) {
      const what = `${kDataPackage} is damaged (${data.byteLength} bytes where ${size} belong)`;
      page.failed(what);
      throw new Error(what);  // stops the loader
    }
    return data;
  };
  Module.instantiateWasm = (imports, receive) => {
    WebAssembly.instantiate(module, imports).then(receive, (e) => page.failed(`the game would not start (${e.message})`));
    return {};
  };
  Module.onAbort = (what) => page.failed(String(what));
  const recording = takeDroppedRecording();
  if (recording) {
    const path = recordingPath(recording.name);
    Module.arguments = ['--replay', path];
    Module.preRun = [() => {
      Module.FS.mkdirTree('/dropped');
      Module.FS.writeFile(path, recording.text);
    }];
  }
  const loader = document.createElement('script');
  loader.src = 'skidmoor.js';
  document.body.append(loader);  // a loader that does not come is named by index.html's watch
}

// The downloads start once the page has shown itself laid out (a frame after the one that painted
// it), so that its first picture waits for none of them.
const afterFrame = (then) => requestAnimationFrame(() => setTimeout(then));
if (location.protocol !== 'file:') afterFrame(() => afterFrame(() => load().catch((e) => page.failed(e.message))));
