// Keeps the page's files, so that the next visit starts from them and the game plays with no
// network. Each build is a worker of its own (VERSION is a digest of the files it keeps): the
// browser takes a new one in when the page is next opened, and its files replace the old ones.
'use strict';
const VERSION = '@VERSION@';
const KEPT = 'lastline-' + VERSION;
const FILES = ['./', @FILES@];

self.addEventListener('install', function (event) {
  // Asked of the server again (a 304 when the browser has them already): this build's files only.
  event.waitUntil(caches.open(KEPT)
    .then(function (cache) { return cache.addAll(FILES.map(function (f) { return new Request(f, { cache: 'no-cache' }); })); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys()
    .then(function (names) {
      return Promise.all(names.filter(function (n) { return n.startsWith('lastline-') && n !== KEPT; })
        .map(function (n) { return caches.delete(n); }));
    })
    .then(function () { return self.clients.claim(); }));
});

// The address's query is the game's command line, not another file: the page's files are found
// without it. Anything else (a script named by ?script) comes from the network.
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(KEPT)
    .then(function (cache) { return cache.match(event.request, { ignoreSearch: true }); })
    .then(function (kept) { return kept || fetch(event.request); }));
});
