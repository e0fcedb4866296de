// Serves the built web site on 127.0.0.1 with the right content types (application/wasm for the
// module, which browsers insist on), nothing outside the site's folder, and nothing but GET and
// HEAD. Prints the address once it listens.
//
//   node scripts/serve-site.mjs [SITE_DIR] [PORT]      (defaults: build/web/site, 8080)
import {createServer} from 'node:http';
import {createReadStream, statSync} from 'node:fs';
import {extname, join, normalize, resolve, sep} from 'node:path';

const root = resolve(process.argv[2] ?? 'build/web/site');
const port = Number(process.argv[3] ?? 8080);

function fail(message) {
  console.error(`serve-site: ${message}`);
  process.exit(1);
}
if (!Number.isInteger(port) || port < 0 || port > 65535) fail(`'${process.argv[3]}' is not a port`);
let rootInfo = null;
try {
  rootInfo = statSync(join(root, 'index.html'));
} catch {
  rootInfo = null;
}
if (!rootInfo || !rootInfo.isFile()) {
  fail(`no site at ${root} (build it first: cmake --build --preset web)`);
}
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

const server = createServer((request, response) => {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, {'Allow': 'GET, HEAD'}).end();
    return;
  }
  let path;
  try {
    path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch {
    response.writeHead(400).end();
    return;
  }
  if (path.endsWith('/')) path += 'index.html';
  const file = normalize(join(root, path));
  let info;
  try {
    info = statSync(file);
  } catch {
    info = null;
  }
  if (!file.startsWith(root + sep) || !info || !info.isFile()) {
    response.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'}).end('Not found\n');
    return;
  }
  response.writeHead(200, {
    'Content-Type': types[extname(file)] ?? 'application/octet-stream',
    'Content-Length': info.size,
    'Cache-Control': 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  createReadStream(file).pipe(response);
});
server.on('error', (error) => fail(`cannot serve on 127.0.0.1:${port}: ${error.code === 'EADDRINUSE' ? 'the port is in use (another server?)' : error.message}`));
server.listen(port, '127.0.0.1', () => {
  console.log(`Quillharbor is served at http://127.0.0.1:${server.address().port}/`);
});
