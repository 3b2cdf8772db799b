// Starts the game on the page: the command line from the address's query, the player's data kept
// in the browser's IndexedDB, sound let out by the first touch, progress and failures shown, the
// page kept for offline play.
'use strict';

(function () {
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');
  const query = new URLSearchParams(location.search);
  const dataDir = '/data';

  function show(text) {
    status.textContent = text;
    status.style.display = text ? 'block' : 'none';
  }

  // ?seconds=5&seed=3&dt=0.016666 becomes --seconds 5 --seed 3 --dt 0.016666; a key without a
  // value is a flag. `script` names a file next to the page, fetched before the game starts.
  function commandLine() {
    const args = ['--data-dir', dataDir];  // the content is found at /content, as the page packs it
    for (const [key, value] of query) {
      if (key === 'script' || key === 'timing') continue;
      args.push('--' + key);
      if (value !== '') args.push(value);
    }
    if (query.has('script')) args.push('--script', '/input/script.txt');
    return args;
  }

  function fetchScript() {
    const name = query.get('script');
    Module.addRunDependency('script');
    fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      return response.text();
    }).then(function (text) {
      FS.mkdirTree('/input');
      FS.writeFile('/input/script.txt', text);
      Module.removeRunDependency('script');
    }, function (error) {
      Module.printErr('lastline: cannot read the script ' + error.message);
      Module.removeRunDependency('script');
    });
  }

  // The store and the outbox live in IndexedDB between visits; the game asks for a save after
  // it writes them (Module.saveData).
  function mountData() {
    FS.mkdirTree(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    Module.addRunDependency('data');
    FS.syncfs(true, function (error) {
      if (error) Module.printErr('lastline: saved data could not be read (' + error + ')');
      Module.removeRunDependency('data');
    });
  }

  let saving = false, saveAgain = false;
  function saveData() {
    if (saving) { saveAgain = true; return; }
    saving = true;
    FS.syncfs(false, function (error) {
      if (error) Module.printErr('lastline: data could not be saved (' + error + ')');
      saving = false;
      if (saveAgain) { saveAgain = false; saveData(); }
    });
  }

  // Browsers keep sound off until the player touches the page; SDL's own unlock misses the events
  // some phones require, so every gesture resumes it too until it runs. A finger going down is no
  // gesture yet to the browser, its lifting is: a resume on the first event alone would be ignored.
  function unlockSound() {
    const events = ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown'];
    function resume() {
      const context = Module.SDL2 && Module.SDL2.audioContext;
      if (!context) return;
      if (context.state === 'running') {
        events.forEach(function (e) { document.removeEventListener(e, resume, true); });
      } else {
        context.resume();
      }
    }
    events.forEach(function (e) { document.addEventListener(e, resume, true); });
  }

  // The service worker keeps the page's files for the next visit and for play with no network.
  // It starts once the game runs, so that it takes the files from the browser's cache instead of
  // downloading them beside the page. Browsers allow one only over https or on this computer.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service-worker.js').catch(function (error) {
      console.warn('Last Line cannot be kept for offline play: ' + error.message);
    });
  }

  // The manifest, which makes the page installable, comes once the game runs too: a browser
  // fetches it and its icon as soon as it is named, beside the game's own download.
  function offerInstall() {
    const link = document.createElement('link');
    link.rel = 'manifest';
    link.href = 'app.webmanifest';
    document.head.appendChild(link);
  }

  // The first frame ends the loading; with ?timing the console gets the time it took and, after
  // a warm-up, the mean cost of a frame: the game's own work (stepping, drawing, presenting) and
  // the time until the GPU had drawn the picture.
  const warmUp = 120, measured = 600;
  let frames = 0, work = 0, drawn = 0;
  function onFrame(workMs, drawnMs) {
    if (++frames === 1) {
      show('');
      keepForOffline();
      offerInstall();
      if (query.has('timing')) console.log('Last Line timing: first frame at ' + Math.round(performance.now()) + ' ms');
    }
    if (!query.has('timing') || frames <= warmUp || frames > warmUp + measured) return;
    work += workMs;
    drawn += drawnMs;
    if (frames === warmUp + measured)
      console.log('Last Line timing: steady frame ' + (work / measured).toFixed(3) + ' ms of work, drawn by ' +
                  (drawn / measured).toFixed(3) + ' ms, over ' + measured + ' frames of ' +
                  canvas.width + ' x ' + canvas.height + ' pixels');
  }

  // An audio context takes tens of milliseconds to make. Made while the code compiles (once the
  // page's scripts have asked for it), SDL takes it up instead of making one before the first
  // frame. Sound still waits for a touch.
  setTimeout(function () {
    const Context = window.AudioContext || window.webkitAudioContext;
    const sdl = Module.SDL2 = Module.SDL2 || {};
    if (Context && !sdl.audioContext) sdl.audioContext = new Context();
  }, 0);

  window.Module = Object.assign(window.Module || {}, {
    canvas: canvas,
    arguments: commandLine(),
    saveData: saveData,
    timeFrames: query.has('timing'),
    preRun: [mountData].concat(query.has('script') ? [fetchScript] : []),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    setStatus: function (text) {
      const progress = /\((\d+)\/(\d+)\)/.exec(text || '');
      show(progress ? 'Loading… ' + Math.round(100 * progress[1] / progress[2]) + '%' : text ? 'Loading…' : '');
    },
    onFrame: onFrame,
    onRuntimeInitialized: function () {
      if (query.has('timing')) console.log('Last Line timing: code and data ready at ' + Math.round(performance.now()) + ' ms');
    },
    onStopped: function () { console.log('Last Line stopped after ' + frames + ' frames'); },
    onAbort: function () { show('Last Line stopped. Reload the page to play again.'); },
    onExit: function (code) { if (code) show('Last Line could not start (' + code + ').'); },
  });
  // The page should not answer a touch as a browser would (double-tap zoom, pull to refresh).
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  // A phone may end a page it hid without a word: what was written since the last save goes now.
  document.addEventListener('visibilitychange', function () {
    if (document.hidden && Module.calledRun) saveData();
  });
  unlockSound();
})();
