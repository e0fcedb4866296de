// Keeps the whole site, so that a second visit works without a network: on install every file
// is cached; a request is answered from the cache, else from the network. A new build has a
// new cache name, and the old cache is dropped when it takes over.
const CACHE = 'quillharbor-@QH_SITE_VERSION@';
const FILES = [@QH_SITE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.match(event.request, {ignoreSearch: true})
      .then((cached) => cached || fetch(event.request)));
});
