// The native game beside the browser (make web-measure): build/skidgame on an Xvfb of its own, with
// dummy audio, driven with xdotool as bench/peers drives it.
import { spawn, execFileSync } from 'node:child_process';
import { setTimeout as sleep } from 'node:timers/promises';

// Starts Xvfb on a free display; resolves with the server and its display name.
async function startDisplay(screen) {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${screen}x24`, '-nolisten', 'tcp', '-noreset'],
                       { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const number = await new Promise((resolve, reject) => {
    let text = '';
    server.stdio[3].on('data', (d) => {
      text += d;
      if (text.includes('\n')) resolve(text.trim());
    });
    server.once('exit', () => reject(new Error('Xvfb did not start')));
  });
  return { server, display: `:${number}` };
}

export class NativeGame {
  // The game in `build` (its working folder, where Data/ lies) on a `screen` (WxH) of its own.
  static async start(build, screen) {
    const { server, display } = await startDisplay(screen);
    const env = { ...process.env, DISPLAY: display, SDL_AUDIODRIVER: 'dummy' };
    const game = spawn('./skidgame', [], { cwd: build, env, stdio: 'ignore' });
    return new NativeGame(server, game, env);
  }

  constructor(server, game, env) {
    this.server = server;
    this.game = game;
    this.env = env;
    this.startedAt = performance.now();
  }

  get pid() { return this.game.pid; }
  get serverPid() { return this.server.pid; }

  xdotool(...args) { return execFileSync('xdotool', args, { env: this.env, encoding: 'utf8' }); }

  // The intro's twelve seconds: the menu shows after them.
  async toMenu() {
    await sleep(Math.max(0, this.startedAt + 12500 - performance.now()));
  }

  // Training, Start (the points bench/peers clicks, below the 19-pixel menu bar), and Insert held.
  async toRace() {
    const window = this.xdotool('search', '--name', '^Skidmoor$').split('\n')[0];
    for (const [x, y] of [[528, 312 + 19], [540, 468 + 19]]) {
      this.xdotool('mousemove', '--window', window, String(x), String(y));
      await sleep(300);
      this.xdotool('click', '1');
      await sleep(500);
    }
    this.xdotool('keydown', 'Insert');
  }

  async close() {
    this.xdotool('keyup', 'Insert');
    this.game.kill('SIGTERM');
    this.server.kill('SIGTERM');
    await sleep(200);
  }
}
