// The page in headless Chromium, as a player's phone would open it:
//   node tools/web-page-test.js URL SCRIPT SECONDS SCREENSHOT.png
// 1. a fresh visit with ?timing: the time from navigation to the first frame, then the steady
//    frame's mean work; 2. the scripted input played at the headless run's fixed delta, and the
//    last frame saved to SCREENSHOT.png for comparing with the native offscreen frame.
// Prints one line per figure; exits non-zero when the page fails to start or stop.
'use strict';
const { Browser } = require('./web-browser.js');

async function main() {
  const [url, script, seconds, screenshot] = process.argv.slice(2);
  const browser = await Browser.launch();
  try {
    const timing = await browser.open(`${url}/?timing`);
    const first = await timing.waitFor(/first frame at \d+ ms/, 60);
    console.log('page: ' + first.replace('Last Line timing: ', ''));
    const steady = await timing.waitFor(/steady frame/, 120);
    console.log('page: ' + steady.replace('Last Line timing: ', ''));
    await timing.close();

    const played = await browser.open(`${url}/?seconds=${seconds}&dt=${1 / 60}&script=${script}`);
    const stopped = await played.waitFor(/stopped after \d+ frames/, 120);
    console.log('page: ' + stopped.replace('Last Line ', ''));
    await played.screenshot(screenshot);
    const errors = played.console.filter((line) => /error|lastline:/i.test(line));
    for (const line of errors) console.log('page said: ' + line);
    await played.close();
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error('web page test: ' + error.message);
  process.exit(1);
});
