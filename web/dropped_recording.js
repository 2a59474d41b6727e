// A recording (`skidgame --record FILE`) dropped on the page plays in it. The game draws its seed
// once, at its start, so the page starts again: the recording waits in the tab's session storage
// across the reload and reaches the game as `--replay FILE` in its file system.
const kKept = 'skidmoor-dropped-recording';
// Beyond what a tab's session storage holds; an hour of play records well under this.
const kLargest = 2 * 1024 * 1024;

// Calls `refused(why)` for a drop that cannot play.
export function acceptRecordings(target, refused) {
  target.addEventListener('dragover', (e) => {
    if (!e.dataTransfer.types.includes('Files')) return;
    e.preventDefault();
    e.dataTransfer.dropEffect = 'copy';
  });
  target.addEventListener('drop', async (e) => {
    const file = e.dataTransfer.files[0];
    if (!file) return;
    e.preventDefault();
    if (file.size > kLargest) return refused(`${file.name} is too large for a recording (${file.size} bytes)`);
    try {
      sessionStorage.setItem(kKept, JSON.stringify({ name: file.name, text: await file.text() }));
    } catch (error) {
      return refused(`${file.name} could not be read (${error.message})`);
    }
    location.reload();
  });
}

// The recording dropped before this start, taken out of storage, as { name, text }; or null.
export function takeDroppedRecording() {
  const kept = sessionStorage.getItem(kKept);
  sessionStorage.removeItem(kKept);
  return kept ? JSON.parse(kept) : null;
}

// The file the game reads: under the name the player gave it, made safe as a single file name.
export function recordingPath(name) {
  return `/dropped/${name.replace(/[^\w.\- ]/g, '_').replace(/^\.*/, '') || 'recording'}`;
}
