// The page explains what stops it.
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { kScreens } from './page_driver.mjs';

function check(held, what) {
  if (!held) throw new Error(what);
}

// The page's message once it has given up.
async function failure(page) {
  await page.waitForSelector('#failed:not([hidden])', { timeout: 20000 });
  return page.textContent('#failure');
}

// A fresh page; `missing` names files the server does not have.
async function withPage(session, missing, run) {
  const context = await session.browser.newContext({ viewport: kScreens.desktop });
  if (missing) await context.route(missing, (r) => r.fulfill({ status: 404, body: 'not found' }));
  const page = await context.newPage();
  try {
    return await run(page);
  } finally {
    await context.close();
  }
}

export async function failureSession(session, site) {
  // Opened from a file, the page says how to serve it.
  await withPage(session, null, async (page) => {
    await page.goto(pathToFileURL(join(resolve(site), 'index.html')).href);
    const text = await failure(page);
    check(text.includes('make web-play') && text.includes('http'), `opened from a file: "${text}"`);
  });

  // Without its data package, the page names it.
  await withPage(session, '**/skidmoor.data', async (page) => {
    await page.goto(session.url);
    const text = await failure(page);
    check(text.includes('skidmoor.data') && text.includes('404'), `without the data package: "${text}"`);
    check(await page.isHidden('#loading'), 'still "Loading" beside the failure');
  });
}
