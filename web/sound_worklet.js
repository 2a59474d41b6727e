// The game's sound on the browser's audio thread: one sound at a time, from where the page says,
// to its end, then silence; a new sound replaces the one playing (web/page_sound.js).
class GameSound extends AudioWorkletProcessor {
  constructor() {
    super();
    this.samples = null;
    this.at = 0;
    this.port.onmessage = ({ data }) => {
      this.samples = data.samples;
      this.at = data.from;
    };
  }

  process(inputs, outputs) {
    if (!this.samples) return true;
    const out = outputs[0][0];
    const part = this.samples.subarray(this.at, this.at + out.length);
    out.set(part);  // past the end the output stays silent
    this.at += part.length;
    if (this.at >= this.samples.length) this.samples = null;
    return true;
  }
}

registerProcessor('game-sound', GameSound);
