// What a request to the site's server asks for, read from its URL and headers. Pure functions of
// text, so that any input can be tried on them (tests/web/site-requests.test.mjs); the server
// (serve-site.mjs) does the file system's part.

// The file a request's URL names, relative to the site's folder, as {file}; or {status} when it
// names none: 400 for a URL that cannot be read, 404 for one that climbs out of the folder. A
// folder ("a/", "a/.") stands for its index.html.
export function requestedFile(url) {
  let path;
  try {
    // A path as such ("/a"), or a whole URL ("http://host/a"); "//a" is a path too.
    const target = url.startsWith('/') ? new URL(`http://localhost${url}`) : new URL(url);
    if (target.protocol !== 'http:' && target.protocol !== 'https:') return {status: 400};
    path = decodeURIComponent(target.pathname);
  } catch {
    return {status: 400};
  }
  if (path.includes('\0')) return {status: 400};
  const parts = path.split('/');
  if (parts.at(-1) === '' || parts.at(-1) === '.') parts.push('index.html');
  const file = parts.filter((part) => part !== '' && part !== '.');
  // The URL's own dots are resolved by then; these were written encoded ("%2e%2e%2f").
  if (file.includes('..')) return {status: 404};
  return {file: file.join('/')};
}

const token = /^[!#$%&'*+.^_`|~0-9a-z-]+$/;
// A weight as written: a decimal from 0 to 1 (more digits than the three allowed are read too).
const weight = /^(?:\d+(?:\.\d*)?|\.\d+)$/;

// The weight (q) a request's Accept-Encoding gives each coding it names, lower case, "*"
// included. A coding named twice keeps its first weight; "x-gzip" is gzip. A weight that is no
// number ("gzip;q=") is read as none given, which is 1: only a written 0 refuses.
export function encodingWeights(header) {
  const weights = new Map();
  for (const element of String(header ?? '').split(',')) {
    const [name, ...params] = element.split(';').map((part) => part.trim().toLowerCase());
    if (!token.test(name)) continue;
    let q = 1;
    for (const param of params) {
      const [key, value = ''] = param.split('=').map((part) => part.trim());
      if (key !== 'q') continue;
      if (weight.test(value)) q = Math.min(Number(value), 1);
      break;
    }
    const coding = name === 'x-gzip' ? 'gzip' : name;
    if (!weights.has(coding)) weights.set(coding, q);
  }
  return weights;
}

// Which of `available` (codings, the server's preference first) to send for a request's
// Accept-Encoding: the one it weighs most, the server's order deciding a tie; null for none
// (the file as it is). A coding not named takes the weight of "*", if given.
export function chosenEncoding(header, available) {
  const weights = encodingWeights(header);
  let chosen = null;
  let best = 0;
  for (const coding of available) {
    const q = weights.get(coding) ?? weights.get('*') ?? 0;
    if (q > best) {
      chosen = coding;
      best = q;
    }
  }
  return chosen;
}

// Whether a request's If-None-Match names `etag`. The comparison is the weak one this header
// calls for: W/"x" names "x" too. A value that is no list of entity tags names nothing, so the
// whole answer is sent.
export function namesTag(header, etag) {
  const value = String(header ?? '').trim();
  if (value === '*') return true;
  const wanted = etag.replace(/^W\//, '');
  // One entity tag of the list, weak or not, with the separators around it.
  const listed = /[ \t,]*(?:W\/)?("[^"]*")[ \t]*(?:,|$)/y;
  let found = false;
  while (listed.lastIndex < value.length) {
    const at = listed.lastIndex;
    const match = listed.exec(value);
    if (match === null) return /^[ \t,]*$/.test(value.slice(at)) && found;
    if (match[1] === wanted) found = true;
  }
  return found;
}
