// The game's sound in the page: the samples the game hands over (src/web/browser_sound.cpp) play
// on the browser's audio thread, through an AudioWorklet (web/sound_worklet.js) where the browser
// has one, else through a buffer source, one sound at a time.
//
// Browsers keep a page silent until the player does something with it, so every tap, click or key
// tries to start the sound until it runs. A sound asked for before then starts where it would be
// by then, so the music keeps in step with the game's own timers. While the page is hidden the
// game's clock stands still, and so does the sound.
const kStartingEvents = ['pointerup', 'touchend', 'click', 'keydown'];
// The sounds are music and one effect: a quarter of a second of delay costs nothing, and the longer
// buffers it allows wake the browser's audio a fraction as often (at the menu, with the music
// playing, Chromium took 1.8 % of a core at a tenth of a second, 1.35 % at a quarter).
const kLatencySeconds = 0.25;

export class PageSound {
  // `rate`: the rate of the samples the game hands over.
  constructor(rate) {
    this.rate = rate;
    this.context = null;
    this.output = 'none';  // how sounds go out: 'loading' the worklet, its 'worklet' node, or 'buffers'
    this.node = null;      // the worklet node
    this.source = null;    // the buffer source playing, without a worklet
    this.pending = null;   // { levels, since }: the sound asked for while the page could not sound
    this.hiddenMs = 0;     // how long the page has been hidden in all
    this.hiddenSince = null;
    this.start = this.start.bind(this);
    for (const type of kStartingEvents) window.addEventListener(type, this.start, { capture: true, passive: true });
    if (navigator.userActivation?.hasBeenActive) this.start();  // the player was quicker than the game
  }

  // Int16Array samples at this.rate: the new sound, replacing whatever plays.
  play(samples) {
    const levels = new Float32Array(samples.length);
    for (let i = 0; i < samples.length; ++i) levels[i] = samples[i] / 32768;
    if (this.sounding()) this.sound(levels, 0);
    else this.pending = { levels, since: this.clock() };
  }

  stop() {
    this.pending = null;
    if (this.sounding()) this.sound(null, 0);
  }

  hidden(isHidden) {
    if (isHidden === (this.hiddenSince !== null)) return;
    if (isHidden) {
      this.hiddenSince = performance.now();
      this.context?.suspend();
    } else {
      this.hiddenMs += performance.now() - this.hiddenSince;
      this.hiddenSince = null;
      this.context?.resume().then(() => this.startPending(), () => {});
    }
  }

  // The player did something: the sound may start now.
  start() {
    if (this.hiddenSince !== null || this.context?.state === 'running') return;
    if (!this.context) this.open();
    this.context.resume().then(() => this.startPending(), () => {});
  }

  open() {
    this.context = new AudioContext({ sampleRate: this.rate, latencyHint: kLatencySeconds });
    if (!this.context.audioWorklet) {  // an older browser, or a page not served from a secure origin
      this.output = 'buffers';
      return;
    }
    this.output = 'loading';
    this.context.audioWorklet.addModule('sound_worklet.js').then(() => {
      this.node = new AudioWorkletNode(this.context, 'game-sound', { numberOfInputs: 0, outputChannelCount: [1] });
      this.node.connect(this.context.destination);
      this.output = 'worklet';
    }, () => { this.output = 'buffers'; }).then(() => this.startPending());
  }

  sounding() {
    return this.context?.state === 'running' && this.hiddenSince === null && this.output !== 'loading';
  }

  startPending() {
    if (!this.sounding() || !this.pending) return;
    const { levels, since } = this.pending;
    this.pending = null;
    this.sound(levels, Math.round(((this.clock() - since) / 1000) * this.rate));
  }

  // Plays `levels` (null: silence) from sample `from`.
  sound(levels, from) {
    if (this.output === 'worklet') {
      this.node.port.postMessage({ samples: levels, from }, levels ? [levels.buffer] : []);
      return;
    }
    this.source?.stop();
    this.source = null;
    if (!levels || from >= levels.length) return;
    const buffer = this.context.createBuffer(1, levels.length, this.rate);
    buffer.copyToChannel(levels, 0);
    this.source = this.context.createBufferSource();
    this.source.buffer = buffer;
    this.source.connect(this.context.destination);
    this.source.start(0, from / this.rate);
  }

  // The page's time less the time it was hidden: the game's clock, give or take its start.
  clock() {
    return performance.now() - this.hiddenMs;
  }
}
