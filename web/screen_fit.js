// Where the game's screen stands on the page, and how many of the game's pixels it holds.
//
// The game's panels need a screen of 1033 x 716 pixels, menu bar included. A page with room for
// that at the display's own factor (each game pixel a block of N x N device pixels, N the whole
// part of the device pixel ratio) shows the game as it always did: the screen is as large as the
// page, under a bar with the controls. A smaller page gets a screen of at least the panels' size,
// shown scaled to fit with its shape kept, so that nothing needs scrolling: by whole blocks of
// device pixels where each game pixel can take at least 2 x 2 of them, smoothly below that. The
// controls then go where they leave the game the most room: in a bar beneath it, or in columns on
// either side (phones held sideways), where thumbs reach them.
export const kPanels = { width: 1033, height: 716 };

// The layouts (index.html's body classes) tried on a page too small for the panels.
const kLayouts = ['bar', 'sides'];

// Lays the page out; returns the screen's size in game pixels.
export function fitScreen(body, screenArea, canvas) {
  const ratio = window.devicePixelRatio || 1;
  const upright = window.innerHeight > window.innerWidth;
  body.classList.toggle('upright', upright);
  const areaOf = (layout) => {
    body.classList.remove(...kLayouts);
    body.classList.add(layout);
    return screenArea.getBoundingClientRect();
  };

  let area = areaOf('bar');
  const whole = Math.max(1, Math.floor(ratio));
  let shown = filled(area, ratio, whole);
  const fitted = shown.width < kPanels.width || shown.height < kPanels.height;
  if (fitted) {
    const best = kLayouts.map((layout) => ({ layout, scale: scaleToFit(areaOf(layout)) }))
      .reduce((a, b) => (b.scale > a.scale ? b : a));
    area = areaOf(best.layout);
    const device = best.scale * ratio;
    shown = device >= 2 ? filled(area, ratio, Math.floor(device))
                        : { width: kPanels.width, height: kPanels.height, cssPerPixel: best.scale };
  }

  const cssWidth = shown.width * shown.cssPerPixel, cssHeight = shown.height * shown.cssPerPixel;
  canvas.style.width = `${cssWidth}px`;
  canvas.style.height = `${cssHeight}px`;
  // A screen as large as the page stands in its corner, as it always did; a fitted one in the middle
  // of its room, at the top when the phone is upright, so that the hint to turn it shows beneath.
  canvas.style.left = fitted ? `${(area.width - cssWidth) / 2}px` : '0';
  canvas.style.top = fitted && !upright ? `${(area.height - cssHeight) / 2}px` : '0';
  canvas.classList.toggle('smooth', shown.cssPerPixel * ratio < 2 && shown.cssPerPixel * ratio !== 1);
  document.getElementById('turn').hidden = !(fitted && upright);
  return { width: shown.width, height: shown.height };
}

// The screen that fills `area` with each game pixel `devicePixels` x `devicePixels` device pixels.
function filled(area, ratio, devicePixels) {
  return {
    width: Math.max(1, Math.floor((area.width * ratio) / devicePixels)),
    height: Math.max(1, Math.floor((area.height * ratio) / devicePixels)),
    cssPerPixel: devicePixels / ratio,
  };
}

// CSS pixels per game pixel that fit the panels into `area`.
function scaleToFit(area) {
  return Math.min(area.width / kPanels.width, area.height / kPanels.height);
}
