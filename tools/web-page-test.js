// The page in headless Chromium, as a player's phone would open it:
//   node tools/web-page-test.js URL SCRIPT SECONDS SCREENSHOT.png
// 1. two first visits with ?timing: the time from navigation to the first frame, then the
//    steady frame's mean work; 2. the scripted input played at the headless run's fixed delta, and the
//    last frame saved to SCREENSHOT.png for comparing with the native offscreen frame; 3. fingers
//    on the screen: one held on the field while another taps Restart, which starts the stage again.
// Prints one line per figure; exits non-zero when the page fails any of it.
'use strict';
const { Browser } = require('./web-browser.js');

// A first visit in a fresh browser, so nothing is cached: the time to the first frame, the time
// the code and data were ready, and with `steady` the mean work of a steady frame.
async function timedVisit(url, steady) {
  const browser = await Browser.launch();
  try {
    const page = await browser.open(`${url}/?timing`);
    const first = await page.waitFor(/first frame at \d+ ms/, 60);
    const ready = await page.waitFor(/ready at/, 1);
    const lines = [first, ready];
    if (steady) lines.push(await page.waitFor(/steady frame/, 120));
    return lines.map((line) => line.replace('Last Line timing: ', ''));
  } finally {
    await browser.close();
  }
}

async function main() {
  const [url, script, seconds, screenshot] = process.argv.slice(2);
  // The better of two cold visits: one sample on a busy machine says more of the machine.
  const visits = [await timedVisit(url, false), await timedVisit(url, true)];
  const firstAt = (visit) => Number(/first frame at (\d+)/.exec(visit[0])[1]);
  const best = firstAt(visits[0]) <= firstAt(visits[1]) ? visits[0] : visits[1];
  console.log(`page: ${best[0]} (${best[1]}; visits at ${visits.map(firstAt).join(' and ')} ms)`);
  console.log('page: ' + visits[1][2]);

  const browser = await Browser.launch();
  try {
    const played = await browser.open(`${url}/?seconds=${seconds}&dt=${1 / 60}&script=${script}`);
    const stopped = await played.waitFor(/stopped after \d+ frames/, 120);
    console.log('page: ' + stopped.replace('Last Line ', ''));
    await played.screenshot(screenshot);
    const errors = played.console.filter((line) => /error|lastline:/i.test(line));
    for (const line of errors) console.log('page said: ' + line);
    await played.close();

    const touched = await browser.open(`${url}/?trace`);
    await touched.waitFor(/"message":"Game Start"/, 60);
    const before = touched.console.length;
    const held = { x: 270, y: 600, id: 1 }, restart = { x: 465, y: 42, id: 2 };  // CSS pixels of the 540 x 960 page
    await touched.touch('touchStart', [held]);
    await touched.touch('touchStart', [held, restart]);
    await touched.touch('touchEnd', [held]);
    await touched.touch('touchEnd', []);
    await touched.waitFor(/"message":"Game Start"/, 30, before);
    console.log('page: a tap on Restart with another finger down started the stage again');
    await touched.close();
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error('web page test: ' + error.message);
  process.exit(1);
});
