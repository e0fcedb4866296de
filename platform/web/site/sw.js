// Keeps the whole site, so that a visit works without a network, and gets a new version to the
// user. The page itself is asked of the network first (the kept copy answers when there is no
// network), so a new page is seen at once; its files come from this version's cache. A new
// build has a new cache name (and so a new sw.js): it is installed in the background, takes
// over, drops the old cache, and the page offers to reload into it.
const CACHE = "@QH_APP_PROGRAM_JSON@-@QH_SITE_VERSION@";
const FILES = [@QH_SITE_FILES@];

self.addEventListener('install', (event) => {
  // The files this visit has just fetched are in the browser's HTTP cache: each is revalidated
  // (a 304 without a body when it is the same) rather than downloaded a second time.
  const keep = (cache, file) => fetch(new Request(file, {cache: 'no-cache'})).then((response) => {
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    return cache.put(file, response);
  });
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map((file) => keep(cache, file))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(() =>
      caches.match(request, {ignoreSearch: true}).then((kept) => kept || caches.match('./'))));
    return;
  }
  event.respondWith(
    caches.match(request, {ignoreSearch: true}).then((kept) => kept || fetch(request)));
});
