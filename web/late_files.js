// The game's music comes after the start: the two tracks are most of the game's bytes, so the
// page fetches them compressed (web.cmake packs them losslessly, as FLAC, beside the page) once the
// game runs, has the browser decode them, and writes them where the game looks for them, as the
// wave files they were, sample for sample. The game waits for a track still on its way
// (src/web/browser_sound.cpp); one that does not come is a missing file, for which it sounds its
// alert.
export const kLateFiles = ['Data/Sound/Orvane.sd', 'Data/Sound/Machine Track.sd'];

// The tracks' own rate: decoded at it, they come back unchanged.
const kRate = 22050;

// Samples turned back a slice at a time, so that the game's frames go on between the slices.
const kSliceFrames = 32768;

// Fetches each file in turn, the menu's music first; `write(path, bytes)` puts it in the game's
// file system, `done(path)` follows either way.
export async function fetchLateFiles({ write, done }) {
  for (const path of kLateFiles) {
    try {
      const response = await fetch(encodeURI(`${path}.flac`));
      if (!response.ok) throw new Error(`HTTP ${response.status}`);
      const audio = await new OfflineAudioContext(1, 1, kRate).decodeAudioData(await response.arrayBuffer());
      write(path, await waveFile(audio));
    } catch (e) {
      console.warn(`Skidmoor: ${path} did not come (${e.message}); the game sounds its alert in its place.`);
    }
    done(path);
  }
}

// A 16-bit PCM wave file of the decoded sound, header as the game's own tools write it.
async function waveFile(audio) {
  const channels = audio.numberOfChannels, frames = audio.length;
  const bytes = new DataView(new ArrayBuffer(44 + 2 * channels * frames));
  const text = (at, s) => [...s].forEach((c, i) => bytes.setUint8(at + i, c.charCodeAt(0)));
  text(0, 'RIFF');
  bytes.setUint32(4, 36 + 2 * channels * frames, true);
  text(8, 'WAVEfmt ');
  bytes.setUint32(16, 16, true);
  bytes.setUint16(20, 1, true);  // PCM
  bytes.setUint16(22, channels, true);
  bytes.setUint32(24, audio.sampleRate, true);
  bytes.setUint32(28, audio.sampleRate * channels * 2, true);
  bytes.setUint16(32, channels * 2, true);
  bytes.setUint16(34, 16, true);
  text(36, 'data');
  bytes.setUint32(40, 2 * channels * frames, true);
  const levels = Array.from({ length: channels }, (_, c) => audio.getChannelData(c));
  const samples = new Int16Array(bytes.buffer, 44);  // little-endian, as every browser's machine is
  for (let slice = 0; slice < frames; slice += kSliceFrames) {
    const end = Math.min(frames, slice + kSliceFrames);
    levels.forEach((channel, c) => {
      for (let f = slice; f < end; ++f) samples[f * channels + c] = sampleOf(channel[f]);
    });
    await new Promise((resolve) => setTimeout(resolve));
  }
  return new Uint8Array(bytes.buffer);
}

// The 16-bit sample a decoder turned into `level`. Decoders divide by 32768, or (Chromium's) divide
// the positive samples by 32767: the division that gives `level` back exactly is the one it made.
function sampleOf(level) {
  const sample = Math.round(level * 32768);
  if (level < 0 || sample / 32768 === level) return Math.max(-32768, sample);
  return Math.min(32767, Math.round(level * 32767));
}
