// Lighthouse's scores for the page (make web-measure): Lighthouse from npm (LIGHTHOUSE_DIR, in the
// cache outside the clone) against Debian's chromium, headless, as a phone (its default: a mid-range
// phone on a slow 4G network, simulated) and as a desktop. Its performance score moves from run to run
// with what else the machine does, so each is the run of median performance out of three.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const kCategories = ['performance', 'accessibility', 'best-practices', 'seo'];
const kRuns = 3;

async function fromCache(file) {
  return import(pathToFileURL(join(process.env.LIGHTHOUSE_DIR, 'node_modules', file)).href);
}

// One run's scores, 0 to 100, with the audits that fell short of full marks.
async function run(lighthouse, chromeLauncher, url, config) {
  const chrome = await chromeLauncher.launch({ chromePath: '/usr/bin/chromium', chromeFlags: ['--headless=new', '--no-sandbox'] });
  try {
    const { lhr } = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: kCategories },
                                     config);
    const scores = Object.fromEntries(kCategories.map((c) => [c, Math.round(100 * lhr.categories[c].score)]));
    scores.shortfalls = kCategories.flatMap((c) => lhr.categories[c].auditRefs
      .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
      .map((ref) => `${ref.id} ${lhr.audits[ref.id].displayValue ?? lhr.audits[ref.id].score}`));
    return scores;
  } finally {
    await chrome.kill();
  }
}

// { phone: { performance, accessibility, 'best-practices', seo, shortfalls, performances }, desktop: {...} }
export async function lighthouseScores(url) {
  const { default: lighthouse, desktopConfig } = await fromCache('lighthouse/core/index.js');
  const chromeLauncher = await fromCache('chrome-launcher/dist/index.js');
  const scores = {};
  for (const [form, config] of [['phone', undefined], ['desktop', desktopConfig]]) {
    const runs = [];
    for (let i = 0; i < kRuns; ++i) runs.push(await run(lighthouse, chromeLauncher, url, config));
    runs.sort((a, b) => a.performance - b.performance);
    scores[form] = { ...runs[Math.floor(kRuns / 2)], performances: runs.map((r) => r.performance) };
  }
  return scores;
}
