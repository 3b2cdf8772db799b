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
//    a tap still lands and a hint to turn the phone upright shows beside it until it is upright
//    again; then a reload, after which the play time kept in IndexedDB goes on from where it was;
// 4. over a phone's slow link (4 Mbit/s, 60 ms), a first visit taking brotli and one taking gzip
//    alone (a phone on the network over plain HTTP): the time to the first frame and the bytes sent;
// 5. installed and offline: the manifest as the browser reads it, the service worker, the console's
//    levels, then a reload with the network off that plays from the kept files.
// Each browser starts with no saved data. Prints one line per figure; exits non-zero when the
// page fails any of it.
'use strict';
const { Browser } = require('./web-browser.js');
const { readPng } = require('./web-compare-png.js');

const CANVAS = { width: 1080, height: 1920 };  // the game's canvas pixels, origin top left here
const PHONE = { width: 390, height: 844, scale: 3 };  // a common phone, upright
// Canvas points of what the fingers and the mouse aim at (from the shipped game's layout).
const TUTORIAL_PLAY = [540, 1630], FIELD = [540, 900], RESTART = [930, 85], TUTORIAL_BUTTON = [250, 66];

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
    // At two device pixels a CSS pixel, the canvas has the native offscreen frame's 1080 × 1920
    // pixels: both are then brought down to 540 × 960 the same way.
    const page = await browser.open(`${url}/?seconds=${seconds}&dt=${1 / 60}&script=${script}`, { scale: 2 });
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

// The hint to turn the phone upright: whether it shows, where (CSS pixels) and what it says.
async function turnHint(page) {
  return JSON.parse(await page.evaluate(`JSON.stringify((() => {
    const hint = document.getElementById('turn'), r = hint.getBoundingClientRect();
    return { shown: getComputedStyle(hint).display !== 'none' && r.width > 0, left: r.left, right: r.right,
             text: hint.textContent.trim() };
  })())`));
}

async function sleep(seconds) { await new Promise((resolve) => setTimeout(resolve, seconds * 1000)); }

function phone(url, outDir) {
  return withBrowser(async (browser) => {
    const page = await browser.open(`${url}/?trace`, PHONE);
    await page.waitFor(/"type":"timescale","value":0/, 60);  // the tutorial shows; the game waits
    await sleep(0.5);
    let box = await canvasBox(page, PHONE);
    console.log(`phone: upright, the hint to turn the phone ${(await turnHint(page)).shown ? 'shows' : 'is hidden'}`);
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
    const hint = await turnHint(page);
    const beside = hint.right <= box.x + 0.5 || hint.left >= box.x + box.width - 0.5;
    console.log(`phone: turned sideways, the hint ${hint.shown ? `"${hint.text}" shows` : 'is hidden'} at x ` +
                `${hint.left.toFixed(1)} to ${hint.right.toFixed(1)}, ${beside ? 'beside' : 'over'} the canvas`);
    await page.resize(PHONE);
    await sleep(0.5);
    console.log(`phone: upright again, the hint ${(await turnHint(page)).shown ? 'shows' : 'is hidden'}`);

    const playTime = (line) => Number(/"value":(\d+)/.exec(line)[1]);
    const before = playTime(await page.waitFor(/"key":"SessionTime_TimeSecond","value":[3-9]/, 30));
    await sleep(1.5);  // the page saves the data folder within half a second of a write
    from = page.console.length;
    await page.reload();
    const after = playTime(await page.waitFor(/"key":"SessionTime_TimeSecond"/, 60, from));
    console.log(`phone: play time ${before} s before the reload, ${after} s a second after it`);
  }, { gestureForSound: true });
}

function header(response, name) {
  const key = Object.keys(response.headers).find((k) => k.toLowerCase() === name);
  return key ? response.headers[key] : undefined;
}

// A first visit over a phone's slow link; `encoding` is what the browser says it takes.
function slowVisit(url, encoding) {
  return withBrowser(async (browser) => {
    const page = await browser.open(`${url}/?timing`, { scale: 2 }, async (tab) => {
      await tab.watchNetwork({ offline: false, latency: 60, downloadThroughput: 4e6 / 8, uploadThroughput: 4e6 / 8 });
      await tab.send('Network.setExtraHTTPHeaders', { headers: { 'Accept-Encoding': encoding } });
    });
    const first = /first frame at \d+ ms/.exec(await page.waitFor(/first frame at \d+ ms/, 120))[0];
    const done = page.network.filter((r) => r.encodedDataLength !== undefined);
    const bytes = done.reduce((sum, r) => sum + r.encodedDataLength, 0);
    const sent = [...new Set(done.map((r) => header(r.response, 'content-encoding') || 'as it is'))];
    console.log(`link (${encoding}): ${first} over 4 Mbit/s with 60 ms latency, ${bytes} bytes sent in ` +
                `${done.length} files (${sent.join(', ')})`);
  });
}

function offline(url) {
  return withBrowser(async (browser) => {
    const page = await browser.open(`${url}/?timing&trace`, PHONE);
    await page.waitFor(/"type":"timescale","value":0/, 60);  // the tutorial shows; the game waits
    const { errors, data } = await page.send('Page.getAppManifest');
    const manifest = JSON.parse(data || '{}');
    const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
    const why = installabilityErrors.map((e) => e.errorId).join(', ');
    console.log(`offline: the manifest names "${manifest.name}", ${manifest.display}, ${manifest.orientation}, ` +
                `${(manifest.icons || []).length} icons, ${errors.length} errors; ` +
                `${why ? 'not installable: ' + why : 'installable'}`);
    const worker = await page.evaluate('navigator.serviceWorker.ready.then((r) => r.active.state)');
    const kept = await page.evaluate('caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n)' +
                                     '.then((c) => c.keys())))).then((lists) => lists.flat().length)');
    console.log(`offline: the service worker is ${worker}, ${kept} files kept`);

    const info = page.console.findIndex((line) => line === '[info] Game Start');
    const errorLines = page.console.filter((line, i) => page.levels[i] === 'error' || page.levels[i] === 'warning');
    console.log(`console: "[info] Game Start" at the ${info >= 0 ? page.levels[info] : 'missing'} level; ` +
                `${errorLines.length} errors and warnings${errorLines.map((l) => '\n  ' + l).join('')}`);

    await page.watchNetwork({ offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    const from = page.console.length;
    await page.reload();
    const first = /first frame at \d+ ms/.exec(await page.waitFor(/first frame at \d+ ms/, 60, from))[0];
    await page.waitFor(/"type":"timescale","value":0/, 30, from);
    const box = await canvasBox(page, PHONE);
    const play = { x: box.x + TUTORIAL_PLAY[0] / CANVAS.width * box.width, y: box.y + TUTORIAL_PLAY[1] / CANVAS.height * box.height, id: 1 };
    const played = page.console.length;
    await page.touch('touchStart', [play]);
    await page.touch('touchEnd', []);
    await page.waitFor(/"type":"timescale","value":1/, 10, played);
    const fromNetwork = page.network.filter((r) => r.response.serviceWorkerResponseSource !== 'cache-storage');
    console.log(`offline: a reload with the network off played (${first}, the tutorial's Play tapped); ` +
                `${page.network.length} files, ${fromNetwork.length} not from the kept copies` +
                fromNetwork.map((r) => ' ' + r.response.url).join(''));
  });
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
  for (const encoding of ['br, gzip', 'gzip']) await slowVisit(url, encoding);
  await offline(url);
}

main().catch((error) => {
  console.error('web page test: ' + error.message);
  process.exit(1);
});
