// The page around the game's canvas: the screen's size, the driving buttons, what the game tells
// the page (started, first picture, ended), and a read-only hook for tests.
'use strict';

var Module = (() => {
  const canvas = document.getElementById('canvas');
  const screenArea = document.getElementById('screen');
  const show = (id, on) => { document.getElementById(id).hidden = !on; };

  const page = {
    screenWidth: 1,
    screenHeight: 1,
    program: 0,  // the game's handle, once it runs
    firstFrameMs: null,
    endedWith: null,
  };

  // The screen is the page's space above the driving buttons, in whole game pixels. On a
  // high-density display each game pixel takes the same whole number of device pixels, so that
  // the picture stays sharp; the pointer maps back through the same factor.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.max(1, Math.floor(ratio));
    const area = screenArea.getBoundingClientRect();
    page.screenWidth = Math.max(1, Math.floor(area.width * ratio / scale));
    page.screenHeight = Math.max(1, Math.floor(area.height * ratio / scale));
    canvas.style.width = page.screenWidth * scale / ratio + 'px';
    canvas.style.height = page.screenHeight * scale / ratio + 'px';
  }
  fit();
  // The game runs a frame only when something may change: a new size is such a thing.
  window.addEventListener('resize', () => {
    fit();
    if (page.program && page.endedWith === null) Module._skid_wake(page.program);
  });

  page.context = () => page.context2d || (page.context2d = canvas.getContext('2d', { alpha: false }));

  page.started = (program) => {
    page.program = program;
    show('loading', false);
  };
  page.firstFrame = () => { page.firstFrameMs = performance.now(); };
  page.ended = (code) => {
    page.endedWith = code;
    stopDriving();
    show('ended', true);
    document.getElementById('again').focus();
  };
  page.failed = (what) => {
    document.getElementById('failure').textContent = 'Skidmoor cannot run here: ' + what;
    show('loading', false);
    show('failed', true);
  };
  document.getElementById('again').addEventListener('click', () => location.reload());

  // A held button repeats its key as a held key does (every 33 ms, as the script runner's hold).
  let repeating = null;
  function stopDriving() {
    clearInterval(repeating);
    repeating = null;
  }
  for (const button of document.querySelectorAll('#drive button')) {
    const key = Number(button.dataset.key);
    const press = () => { if (page.program && page.endedWith === null) Module._skid_press_key(key); };
    button.addEventListener('pointerdown', (e) => {
      e.preventDefault();  // keeps the keyboard with the game
      button.setPointerCapture(e.pointerId);
      stopDriving();
      press();
      repeating = setInterval(press, 33);
    });
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) button.addEventListener(end, stopDriving);
    button.addEventListener('contextmenu', (e) => e.preventDefault());
  }

  // The read-only hook: the script runner's references as JavaScript values (null when unknown).
  page.read = (ref) => {
    const text = Module.ccall('skid_read', 'string', ['number', 'string'], [page.program, ref]);
    if (text === '') return null;
    if (text === 'true' || text === 'false') return text === 'true';
    if (text.startsWith('"')) return text.slice(1, -1).replace(/\\(.)/g, '$1');
    return Number(text);
  };
  // Where a player clicks control NAME, in the page's CSS pixels (null when unknown).
  page.centre = (name) => {
    const text = Module.ccall('skid_centre', 'string', ['number', 'string'], [page.program, name]);
    if (text === '') return null;
    const [x, y] = text.split(' ').map(Number);
    const box = canvas.getBoundingClientRect();
    return { x: box.left + (x + 0.5) * box.width / canvas.width, y: box.top + (y + 0.5) * box.height / canvas.height };
  };

  return {
    canvas,
    skidPage: page,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  };
})();
