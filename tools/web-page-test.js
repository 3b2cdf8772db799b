// The page in headless Chromium, as a player's phone would open it:
//   node tools/web-page-test.js URL SCRIPT OUT_DIR SECONDS...
// 1. two first visits with ?timing on the game's shape at two device pixels a CSS pixel (the
//    native offscreen frame's 1080 × 1920): the time from navigation to the first frame, then the
//    mean whole cost of a steady frame in a running stage;
// 2. for each SECONDS, the scripted input played at the headless run's fixed delta until then and
//    the last frame saved to OUT_DIR/page-SECONDS.png, for comparing with the native offscreen one;
// 3. a phone taller than the game: the letter-boxed page saved to OUT_DIR/phone.png with the
//    canvas's place in it and the brightest pixel of the bars; fingers tap the tutorial's Play
//    (which lets the sound out, as browsers keep it until a gesture) and, with one held on the
//    field, Restart; the mouse clicks "?"; turned sideways, the canvas is bordered left and right and
//    a tap still lands; then a reload, after which the play time kept in IndexedDB goes on from
//    where it was.
// Each browser starts with no saved data. Prints one line per figure; exits non-zero when the
// page fails any of it.
'use strict';
const { Browser } = require('./web-browser.js');
const { readPng } = require('./web-compare-png.js');

const CANVAS = { width: 1080, height: 1920 };  // the game's canvas pixels, origin top left here
const PHONE = { width: 390, height: 844, scale: 3 };  // a common phone, upright
// Canvas points of what the fingers and the mouse aim at (from the shipped game's layout).
const TUTORIAL_PLAY = [540, 1630], FIELD = [540, 900], RESTART = [930, 85], TUTORIAL_BUTTON = [1000, 295];

async function withBrowser(use, options) {
  const browser = await Browser.launch(options);
  try {
    return await use(browser);
  } finally {
    await browser.close();
  }
}

// A first visit in a fresh browser, so nothing is cached: the time to the first frame, the time
// the code and data were ready, and with `steady` the mean cost of a frame past the tutorial.
function timedVisit(url, steady) {
  return withBrowser(async (browser) => {
    const page = await browser.open(`${url}/?timing${steady ? '&skip-tutorial' : ''}`, { scale: 2 });
    const lines = [await page.waitFor(/first frame at \d+ ms/, 60), await page.waitFor(/ready at/, 1)];
    if (steady) lines.push(await page.waitFor(/steady frame/, 120));
    return lines.map((line) => line.replace('Last Line timing: ', ''));
  });
}

function playedFrame(url, script, seconds, file) {
  return withBrowser(async (browser) => {
    const page = await browser.open(`${url}/?seconds=${seconds}&dt=${1 / 60}&script=${script}`);
    const stopped = await page.waitFor(/stopped after \d+ frames/, 30 + 3 * seconds);
    console.log(`page: played to ${seconds} s, ${stopped.replace('Last Line ', '')}`);
    await page.screenshot(file);
    for (const line of page.console.filter((l) => /error|lastline:/i.test(l))) console.log('page said: ' + line);
  });
}

// The brightest colour outside `rect` (device pixels), a pixel's margin left for the canvas's edge.
function brightestOutside(file, [x, y, width, height]) {
  const image = readPng(file);
  let brightest = 0;
  for (let row = 0; row < image.height; ++row) {
    for (let column = 0; column < image.width; ++column) {
      if (column >= x - 1 && column <= x + width && row >= y - 1 && row <= y + height) continue;
      const at = (row * image.width + column) * 3;
      brightest = Math.max(brightest, image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]);
    }
  }
  return brightest;
}

// Where the canvas is on the page (CSS pixels) and in a screenshot (device pixels), and its own
// pixels.
async function canvasBox(page, screen) {
  const box = JSON.parse(await page.evaluate(`JSON.stringify((() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height, pixels: [c.width, c.height] };
  })())`));
  box.inShot = [box.x, box.y, box.width, box.height].map((v) => Math.round(v * screen.scale));
  return box;
}

function describe(screen, box) {
  const sharp = Math.abs(box.pixels[0] - box.inShot[2]) <= 1 && Math.abs(box.pixels[1] - box.inShot[3]) <= 1;
  return `${screen.width} x ${screen.height} CSS px at ${screen.scale}; canvas ${box.width.toFixed(1)} x ` +
         `${box.height.toFixed(1)} at ${box.x.toFixed(1)}, ${box.y.toFixed(1)}, drawn at ${box.pixels.join(' x ')} ` +
         `pixels (${sharp ? "the screen's own" : "not the screen's"} resolution)`;
}

async function sleep(seconds) { await new Promise((resolve) => setTimeout(resolve, seconds * 1000)); }

function phone(url, outDir) {
  return withBrowser(async (browser) => {
    const page = await browser.open(`${url}/?trace`, PHONE);
    await page.waitFor(/"type":"timescale","value":0/, 60);  // the tutorial shows; the game waits
    await sleep(0.5);
    let box = await canvasBox(page, PHONE);
    await page.screenshot(`${outDir}/phone.png`);
    console.log(`phone: ${describe(PHONE, box)}; in the screenshot at ${box.inShot.join(',')}; ` +
                `brightest bar pixel ${brightestOutside(`${outDir}/phone.png`, box.inShot)} of 255`);

    const at = ([x, y], id) => ({ x: box.x + x / CANVAS.width * box.width, y: box.y + y / CANVAS.height * box.height, id });
    const sound = () => page.evaluate('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "missing"');
    const soundBefore = await sound();
    let from = page.console.length;
    await page.touch('touchStart', [at(TUTORIAL_PLAY, 1)]);
    await page.touch('touchEnd', []);
    await page.waitFor(/"type":"timescale","value":1/, 10, from);
    console.log('phone: a tap on the tutorial\'s Play started the game');
    await sleep(0.5);
    console.log(`phone: sound ${soundBefore} before the first touch, ${await sound()} after it`);

    from = page.console.length;
    const held = at(FIELD, 1), restart = at(RESTART, 2);
    await page.touch('touchStart', [held]);
    await page.touch('touchStart', [held, restart]);
    await page.touch('touchEnd', [held]);
    await page.touch('touchEnd', []);
    await page.waitFor(/"message":"Game Start"/, 10, from);
    console.log('phone: a tap on Restart with another finger down started the stage again');

    from = page.console.length;
    const button = at(TUTORIAL_BUTTON);
    await page.click(button.x, button.y);
    await page.waitFor(/"object":"Canvas\/TutorialPanel","value":true/, 10, from);
    console.log('phone: a mouse click on "?" opened the tutorial');

    const turned = { width: PHONE.height, height: PHONE.width, scale: PHONE.scale };
    await page.resize(turned);
    await sleep(1);
    box = await canvasBox(page, turned);
    console.log(`phone: turned sideways, ${describe(turned, box)}`);
    from = page.console.length;
    await page.touch('touchStart', [at(TUTORIAL_PLAY, 1)]);
    await page.touch('touchEnd', []);
    await page.waitFor(/"type":"timescale","value":1/, 10, from);
    console.log('phone: turned sideways, a tap on the tutorial\'s Play still lands');

    const playTime = (line) => Number(/"value":(\d+)/.exec(line)[1]);
    const before = playTime(await page.waitFor(/"key":"SessionTime_TimeSecond","value":[3-9]/, 30));
    await sleep(1.5);  // the page saves the data folder within half a second of a write
    from = page.console.length;
    await page.reload();
    const after = playTime(await page.waitFor(/"key":"SessionTime_TimeSecond"/, 60, from));
    console.log(`phone: play time ${before} s before the reload, ${after} s a second after it`);
  }, { gestureForSound: true });
}

async function main() {
  const [url, script, outDir, ...shots] = process.argv.slice(2);
  // The better of two cold visits: one sample on a busy machine says more of the machine.
  const visits = [await timedVisit(url, false), await timedVisit(url, true)];
  const firstAt = (visit) => Number(/first frame at (\d+)/.exec(visit[0])[1]);
  const best = firstAt(visits[0]) <= firstAt(visits[1]) ? visits[0] : visits[1];
  console.log(`page: ${best[0]} (${best[1]}; visits at ${visits.map(firstAt).join(' and ')} ms)`);
  console.log('page: ' + visits[1][2]);
  for (const seconds of shots) await playedFrame(url, script, Number(seconds), `${outDir}/page-${seconds}.png`);
  await phone(url, outDir);
}

main().catch((error) => {
  console.error('web page test: ' + error.message);
  process.exit(1);
});
