// Drives Debian's headless Chromium through its DevTools pipe (no package needed): opens a page
// of the game on a phone-shaped screen, waits for what the page prints, takes screenshots, touches
// the screen as fingers would and clicks it as a mouse would. Used by tools/web-test.
//   const browser = await Browser.launch(); const page = await browser.open(url); ...
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

// Nothing but the page's own server is reached: no updates, no sign-in, no name look-ups.
const FLAGS = [
  '--headless=new', '--no-sandbox', '--hide-scrollbars', '--no-first-run', '--no-default-browser-check',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-default-apps',
  '--disable-extensions', '--disable-domain-reliability', '--no-pings', '--disable-client-side-phishing-detection',
  '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--autoplay-policy=no-user-gesture-required', '--remote-debugging-pipe',
];

class Browser {
  /// With `gestureForSound` the page's sound waits for a gesture, as on a phone; else it may play
  /// at once.
  static async launch({ gestureForSound = false } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lastline-chromium-'));
    const flags = gestureForSound ? FLAGS.filter((f) => !f.startsWith('--autoplay-policy')) : FLAGS;
    const child = spawn('chromium', [...flags, `--user-data-dir=${profile}`, 'about:blank'],
                        { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
    const browser = new Browser(child, profile);
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    let buffered = '';
    child.stdio[4].on('data', (chunk) => {
      buffered += chunk.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffered.slice(0, end));
        buffered = buffered.slice(end + 1);
        if (message.id && this.waiting.has(message.id)) {
          const { resolve, reject } = this.waiting.get(message.id);
          this.waiting.delete(message.id);
          if (message.error) reject(new Error(JSON.stringify(message.error)));
          else resolve(message.result);
        } else {
          for (const listener of this.listeners) listener(message);
        }
      }
    });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }

  /// A fresh tab with touch on a screen of `width` × `height` CSS pixels at `scale` device pixels
  /// each, 540 × 960 at 1 unless told: the game's own shape, held upright.
  /// `before(page)` runs before the page is asked for (to watch its network from the start).
  async open(url, { width = 540, height = 960, scale = 1 } = {}, before = async () => {}) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    await before(page);
    await page.resize({ width, height, scale });
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await page.send('Page.navigate', { url });
    return page;
  }

  async close() {
    const exited = new Promise((resolve) => this.child.once('exit', resolve));
    this.send('Browser.close').catch(() => {});
    // The profile can go only once Chromium stopped writing it.
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
    await exited;
    clearTimeout(timer);
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.console = [];  // every line the page printed, in order
    this.levels = [];   // and the console's level of each (log, info, warning, error, ...)
    this.watchers = [];
    this.network = [];  // what the page's requests got, while watchNetwork is on
    browser.listeners.push((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === 'Network.responseReceived') this.network.push(message.params);
      if (message.method === 'Network.loadingFinished' || message.method === 'Network.loadingFailed') {
        const response = this.network.find((r) => r.requestId === message.params.requestId);
        if (response) Object.assign(response, message.params);
      }
      if (message.method !== 'Runtime.consoleAPICalled') return;
      const line = message.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
      this.console.push(line);
      this.levels.push(message.params.type);
      for (const watcher of this.watchers.slice()) watcher(line);
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  /// The first console line from line `from` on matching `pattern` (printed already or to come),
  /// or an error after `seconds`.
  waitFor(pattern, seconds, from = 0) {
    const found = this.console.slice(from).find((line) => pattern.test(line));
    if (found) return Promise.resolve(found);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.watchers = this.watchers.filter((w) => w !== watch);
        reject(new Error(`no "${pattern}" from the page within ${seconds} s; it printed:\n  ` +
                         this.console.slice(-20).join('\n  ')));
      }, seconds * 1000);
      const watch = (line) => {
        if (!pattern.test(line)) return;
        clearTimeout(timer);
        this.watchers = this.watchers.filter((w) => w !== watch);
        resolve(line);
      };
      this.watchers.push(watch);
    });
  }

  async screenshot(file) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  }

  /// Fingers on the screen: `type` touchStart, touchMove or touchEnd, points [{x, y, id}] in CSS pixels.
  touch(type, points) {
    return this.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  /// The screen becomes `width` × `height` CSS pixels at `scale` device pixels each (a phone turned).
  resize({ width, height, scale }) {
    return this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true });
  }

  /// A click of the left mouse button at a point in CSS pixels.
  async click(x, y) {
    for (const type of ['mousePressed', 'mouseReleased'])
      await this.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons: 1, clickCount: 1 });
  }

  /// Records each response from now on in `network` ({response, encodedDataLength, errorText, ...}),
  /// over a link as slow as `conditions` says (Network.emulateNetworkConditions: latency in ms,
  /// throughputs in bytes a second; `offline: true` for none at all).
  async watchNetwork(conditions = { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 }) {
    await this.send('Network.enable');
    await this.send('Network.emulateNetworkConditions', conditions);
  }

  /// Loads the page again, as a player coming back would; what it printed so far stays in `console`.
  reload() { return this.send('Page.reload', { ignoreCache: false }); }

  /// The expression's value, a promise's once it settles.
  evaluate(expression) {
    return this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true }).then((r) => r.result.value);
  }

  close() { return this.browser.send('Target.closeTarget', { targetId: this.targetId }); }
}

module.exports = { Browser };
