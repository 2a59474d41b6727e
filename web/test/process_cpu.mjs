// CPU time of whole process trees, from /proc: a browser is several processes (the browser itself,
// its GPU, network, audio and renderer processes), and all of them work for the page.
import { readFileSync, readdirSync } from 'node:fs';

const kTicksPerSecond = 100;  // USER_HZ, as Linux reports utime and stime

// Every process now running, with its parent, its kind (a Chromium process's --type, else its
// name) and its CPU seconds: its own, and those of the children it has waited for.
function processes() {
  const all = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const command = readFileSync(`/proc/${entry}/cmdline`, 'utf8');
      const kind = command.match(/--type=([a-z-]+)/)?.[1] ?? stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
      const [utime, stime, cutime, cstime] = fields.slice(11, 15).map(Number);
      all.push({ pid: Number(entry), parent: Number(fields[1]), kind, seconds: (utime + stime + cutime + cstime) / kTicksPerSecond });
    } catch {
      // it ended while we looked
    }
  }
  return all;
}

// The process `parent` started as `kind` (its first, when several).
export function childOf(parent, kind) {
  const child = processes().find((p) => p.parent === parent && p.kind === kind);
  if (!child) throw new Error(`no ${kind} process under ${parent}`);
  return child.pid;
}

// CPU seconds by process kind of the tree under `root` (root included).
export function treeSeconds(root) {
  const all = processes();
  const inTree = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of all) {
      if (!inTree.has(p.pid) && inTree.has(p.parent)) {
        inTree.add(p.pid);
        grew = true;
      }
    }
  }
  const byKind = {};
  for (const p of all) if (inTree.has(p.pid)) byKind[p.kind] = (byKind[p.kind] ?? 0) + p.seconds;
  return byKind;
}

// The tree's CPU share, per cent of one core, over what `during` takes: in all, and by kind.
export async function treeShare(root, during) {
  const before = treeSeconds(root), start = performance.now();
  await during();
  const after = treeSeconds(root), wall = (performance.now() - start) / 1000;
  const byKind = {};
  for (const kind of Object.keys(after)) byKind[kind] = (100 * (after[kind] - (before[kind] ?? 0))) / wall;
  return { total: Object.values(byKind).reduce((a, b) => a + b, 0), byKind };
}
