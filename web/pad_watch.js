// Looks out for a gamepad before the game takes any. A browser shows a page a pad only after one of
// its buttons is pressed while the browser polls the pads, and it polls them sixty times a second
// (some 2 % of a core in Chromium) for as long as the page listens for pads or has asked for them.
// So until a pad comes the page listens for a second in every four: a pad held or pressed in that
// second is seen, and the game's own pad input (SDL's) starts; once the last pad is gone, the page
// looks out again.
const kListenMs = 1000;
const kEveryMs = 4000;

// `found()` hands the pads to the game. Returns { start, stop }: look out (again), or no longer.
export function watchPads(found) {
  let timer = 0;

  function stop() {
    window.removeEventListener('gamepadconnected', seen);  // the browser stops polling
    clearTimeout(timer);
    timer = 0;
  }

  function seen() {
    stop();
    found();
  }

  function listen() {
    window.addEventListener('gamepadconnected', seen);
    // A pad the browser already shows (pressed while the game had the pads before) tells no event.
    if ([...(navigator.getGamepads?.() ?? [])].some((pad) => pad?.connected)) return seen();
    timer = setTimeout(() => {
      window.removeEventListener('gamepadconnected', seen);
      timer = setTimeout(listen, kEveryMs - kListenMs);
    }, kListenMs);
  }

  return {
    start() {
      stop();
      listen();
    },
    stop,
  };
}
