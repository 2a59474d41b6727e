// The three driving keys as buttons, for touch screens and keyboards without Insert. A held button
// presses its key at once and again every 33 ms, as the script runner's `hold` does, until the
// finger or the mouse button lets go of it. Several fingers may hold several buttons: each repeats
// on its own, so turbo and back held together both keep driving, as both keys would.
const kRepeatMs = 33;

// `press(key)` presses the game's key `key` (the buttons' data-key: 0 Insert, 1 Ctrl+Insert,
// 2 Delete). Returns what lets every button go (the page hides, the game ends).
export function driveButtons(buttons, press) {
  const held = new Map();  // button -> { pointers: Set of pointer ids, repeat: interval }

  function letGo(button, pointerId) {
    const hold = held.get(button);
    if (!hold || !hold.pointers.delete(pointerId) || hold.pointers.size > 0) return;
    clearInterval(hold.repeat);
    held.delete(button);
    button.classList.remove('held');
  }

  for (const button of buttons) {
    const key = Number(button.dataset.key);
    button.addEventListener('pointerdown', (e) => {
      e.preventDefault();  // keeps the keyboard with the game, and the page from scrolling
      button.setPointerCapture(e.pointerId);
      const hold = held.get(button);
      if (hold) {
        hold.pointers.add(e.pointerId);  // a second finger on a held button changes nothing
        return;
      }
      press(key);
      held.set(button, { pointers: new Set([e.pointerId]), repeat: setInterval(() => press(key), kRepeatMs) });
      button.classList.add('held');
    });
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      button.addEventListener(end, (e) => letGo(button, e.pointerId));
    }
    // A button reached with Tab and pressed with Space or Return presses its key once.
    button.addEventListener('click', (e) => { if (e.detail === 0) press(key); });
    button.addEventListener('contextmenu', (e) => e.preventDefault());
  }

  return () => {
    for (const [button, hold] of held) for (const id of [...hold.pointers]) letGo(button, id);
  };
}
