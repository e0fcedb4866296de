// Serves a built web site on 127.0.0.1: the right content types (application/wasm for the
// module, which browsers insist on), only GET and HEAD, and the usual security headers. Only a
// regular file whose real path is inside the site's folder is served: a link that leads out of
// it, a folder, a device or a FIFO is "not found". That is checked on the open file itself (the
// path Linux gives for it), so a folder swapped for a link meanwhile cannot lead out. The file
// is opened before any header is sent, so a file that cannot be read is a 500 for that request,
// and the server goes on serving; every file it opens is closed however the request ends, a
// client that leaves at once included.
// A text file is sent as its precompressed copy beside it (.br, .gz) that the browser accepts
// best; every answer carries a strong validator (ETag, a digest of the bytes sent), and a
// request that already holds it is answered 304 Not Modified.
// What a request asks for is read by site-requests.mjs. Prints the address once it listens.
//
//   node scripts/serve-site.mjs [SITE_DIR] [PORT]      (defaults: build/web/site, 8080)
import {createHash} from 'node:crypto';
import {constants, existsSync, realpathSync} from 'node:fs';
import {open, readlink, realpath} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join, resolve, sep} from 'node:path';
import {pipeline} from 'node:stream/promises';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';

import {chosenEncoding, namesTag, requestedFile} from './site-requests.mjs';

const port = Number(process.argv[3] ?? 8080);

function fail(message) {
  console.error(`serve-site: ${message}`);
  process.exit(1);
}
if (!Number.isInteger(port) || port < 0 || port > 65535) fail(`'${process.argv[3]}' is not a port`);
function noSite() {
  fail(`no site at ${resolve(process.argv[2] ?? 'build/web/site')} ` +
       '(build it first: cmake --build --preset web)');
}
let root;
try {
  root = realpathSync(resolve(process.argv[2] ?? 'build/web/site'));
} catch {
  noSite();
}
if (!existsSync('/proc/self/fd')) fail('needs /proc/self/fd (Linux) to check the files it opens');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
};

// What the page needs and nothing more: its own scripts and WebAssembly (no eval), its own
// styles plus the styles it sets on its nodes and its one element of font faces, its own
// pictures, fonts, manifest and service worker.
// `scripts`: the hashes of the inline scripts the document being sent carries, which run; no
// other inline script does.
const policy = (scripts = []) => [
  "default-src 'self'", ["script-src 'self' 'wasm-unsafe-eval'", ...scripts].join(' '),
  "style-src 'self' 'unsafe-inline'", "img-src 'self'", "font-src 'self'",
  "connect-src 'self'", "manifest-src 'self'", "worker-src 'self'", "object-src 'none'",
  "base-uri 'none'", "form-action 'none'", "frame-ancestors 'none'",
].join('; ');
const security = {
  'Content-Security-Policy': policy(),
  'Referrer-Policy': 'no-referrer',
  'X-Content-Type-Options': 'nosniff',
};
// Read ahead of the headers: a file that fails at its first read is still a 500.
const kFirstRead = 64 * 1024;
// Precompressed copies, best first, by the encoding they are sent with. Which files have them
// is the build's choice (platform/web/CompressSite.mjs): a copy beside a file is what counts.
const encodings = [['br', '.br'], ['gzip', '.gz']];

// Digests of the files sent, by real path, kept while the file's identity and time stay.
const digests = new Map();
async function etagOf(handle, info, file) {
  const key = `${info.dev}:${info.ino}:${info.size}:${info.mtimeMs}`;
  const known = digests.get(file);
  if (known?.key === key) return known.etag;
  const hash = createHash('sha256');
  for await (const chunk of handle.createReadStream({start: 0, autoClose: false})) hash.update(chunk);
  const etag = `"${hash.digest('base64url').slice(0, 27)}"`;
  digests.set(file, {key, etag});
  return etag;
}

function answer(response, status, text, extra = {}) {
  response.writeHead(status, {...security, 'Content-Type': 'text/plain; charset=utf-8',
                              'Content-Length': Buffer.byteLength(text), ...extra});
  response.end(text);
}

// A file that cannot be read: one line that names it, and a 500 for the request where no
// answer has begun (where one has, the client sees it cut short).
function sayUnreadable(file, error) {
  console.error(`serve-site: cannot read ${file}: ${error.message}`);
}
function answerUnreadable(response, file, error) {
  sayUnreadable(file, error);
  answer(response, 500, 'The file cannot be read\n');
}

// The regular file `path` (relative to the site) names inside the site, open; null when there
// is none. The real path is looked at first so that nothing outside is even opened; but a
// folder on the way may be swapped for a link between that look and the open, so what decides
// is where the open file really is, which Linux gives for its descriptor.
async function openInSite(path) {
  let real;
  try {
    real = await realpath(join(root, path));
  } catch {
    return null;
  }
  if (!real.startsWith(root + sep)) return null;
  // Not blocking: a FIFO would otherwise wait for a writer before it could be refused.
  const handle = await open(real, constants.O_RDONLY | constants.O_NONBLOCK | constants.O_NOFOLLOW)
                     .catch(() => null);
  if (handle === null) return null;
  try {
    const file = await readlink(`/proc/self/fd/${handle.fd}`);
    const info = await handle.stat();
    if (file.startsWith(root + sep) && info.isFile()) return {handle, info, file};
  } catch {
    // Gone meanwhile, or not to be read: not found.
  }
  await handle.close();
  return null;
}

// The site must hold its page, found the way every request finds its file.
const index = await openInSite('index.html');
if (index === null) noSite();
await index.handle.close();

// A page is read whole (it is small), so that the policy sent with it allows the inline scripts
// of exactly the bytes sent: each by its hash, read from the page as decoded.
const kMostPage = 1 << 20;
const decoders = {br: brotliDecompressSync, gzip: gunzipSync};
async function readPage({handle, info}, encoding) {
  if (info.size > kMostPage) throw new Error(`over ${kMostPage} bytes, too large a page`);
  const bytes = Buffer.alloc(info.size);
  const {bytesRead} = await handle.read(bytes, 0, bytes.length, 0);
  if (bytesRead !== bytes.length) throw new Error('it changed while it was read');
  const decode = decoders[encoding];
  const text = String(decode ? decode(bytes, {maxOutputLength: 4 * kMostPage}) : bytes);
  const scripts = [];
  for (const [, script] of text.matchAll(/<script(?![^>]*\ssrc=)[^>]*>([\s\S]*?)<\/script>/gi)) {
    scripts.push(`'sha256-${createHash('sha256').update(script).digest('base64')}'`);
  }
  return {bytes, scripts};
}

// Sends the rest of a file from `start` after the first bytes, from the same open file (a file
// replaced meanwhile is sent as it was opened). Settles however the answer ends, a client gone
// before it began included, so that the file is closed after it.
async function sendRest({handle, file}, start, end, response) {
  try {
    await pipeline(handle.createReadStream({start, end, autoClose: false}), response);
  } catch (error) {
    if (error.code === 'ERR_STREAM_PREMATURE_CLOSE') return;  // the client left
    // The headers are out: the answer can only be cut short, which the client sees.
    sayUnreadable(file, error);
  }
}

async function serve(request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    answer(response, 405, 'Method not allowed\n', {'Allow': 'GET, HEAD'});
    return;
  }
  const {file: path, status} = requestedFile(request.url);
  if (status) {
    answer(response, status, status === 400 ? 'Bad request\n' : 'Not found\n');
    return;
  }
  const type = types[extname(path)] ?? 'application/octet-stream';
  // Every file opened for this request, closed however it ends.
  const opened = new Set();
  try {
    // A file with compressed copies is answered by what the browser accepts (so: Vary).
    const copies = new Map();
    for (const [name, suffix] of encodings) {
      const copy = await openInSite(path + suffix);
      if (copy === null) continue;
      opened.add(copy.handle);
      copies.set(name, copy);
    }
    const encoding = chosenEncoding(request.headers['accept-encoding'], [...copies.keys()]);
    let chosen = copies.get(encoding) ?? null;
    for (const [name, copy] of copies) {
      if (name === encoding) continue;
      opened.delete(copy.handle);
      await copy.handle.close();
    }
    if (chosen === null) {
      chosen = await openInSite(path);
      if (chosen === null) {
        answer(response, 404, 'Not found\n');
        return;
      }
      opened.add(chosen.handle);
    }
    const {handle, info, file} = chosen;
    const etag = await etagOf(handle, info, file);
    let page = null;
    if (type.startsWith('text/html')) {
      try {
        page = await readPage(chosen, encoding);
      } catch (error) {
        answerUnreadable(response, file, error);
        return;
      }
    }
    const headers = {
      ...security,
      ...(page ? {'Content-Security-Policy': policy(page.scripts)} : {}),
      'Content-Type': type,
      'Cache-Control': 'no-cache',
      'ETag': etag,
      ...(copies.size ? {'Vary': 'Accept-Encoding'} : {}),
      ...(encoding ? {'Content-Encoding': encoding} : {}),
    };
    if (namesTag(request.headers['if-none-match'], etag)) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    if (page) {
      response.writeHead(200, {...headers, 'Content-Length': page.bytes.length});
      response.end(request.method === 'GET' ? page.bytes : undefined);
      return;
    }
    const first = Buffer.alloc(Math.min(info.size, kFirstRead));
    let read = 0;
    if (request.method === 'GET') {
      try {
        ({bytesRead: read} = await handle.read(first, 0, first.length, 0));
      } catch (error) {
        answerUnreadable(response, file, error);
        return;
      }
    }
    response.writeHead(200, {...headers, 'Content-Length': info.size});
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    response.write(first.subarray(0, read));
    if (read === info.size) {
      response.end();
      return;
    }
    await sendRest(chosen, read, info.size - 1, response);
  } finally {
    await Promise.all([...opened].map((handle) => handle.close().catch(() => {})));
  }
}

const server = createServer((request, response) => {
  serve(request, response).catch((error) => {
    console.error(`serve-site: ${error.message}`);
    if (response.headersSent) response.destroy();
    else answer(response, 500, 'Internal error\n');
  });
});
server.on('error', (error) => fail(`cannot serve on 127.0.0.1:${port}: ${error.code === 'EADDRINUSE' ? 'the port is in use (another server?)' : error.message}`));
server.listen(port, '127.0.0.1', () => {
  console.log(`Quillharbor is served at http://127.0.0.1:${server.address().port}/`);
});
