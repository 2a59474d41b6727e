// The service worker that keeps the game for a second visit and for offline play: the page, the
// game and its music, cached whole under this build's version. The build writes the version (a
// digest of the files) and the list of files into site/sw.js; a new build is a new worker, which
// caches the new files and then drops the old cache.
const kVersion = '@SITE_VERSION@';
const kFiles = [@SITE_FILES@];
const kCache = `skidmoor-${kVersion}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('skidmoor-') && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The game's own files from the cache; anything else from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
