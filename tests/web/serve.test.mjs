// The site's server left running: what it serves, what it refuses, that it stays inside the
// site while its folders are swapped, that it closes what it opens, and that it goes on serving
// after a request it cannot answer; then generated requests. A small site of its own in a
// temporary folder.
import {execFileSync, spawn} from 'node:child_process';
import {createHash} from 'node:crypto';
import {mkdirSync, mkdtempSync, readdirSync, readlinkSync, renameSync, rmSync, symlinkSync,
        writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {connect} from 'node:net';
import {createInterface} from 'node:readline';
import {brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync} from 'node:zlib';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import assert from 'node:assert/strict';

import fc from 'fast-check';

const here = dirname(fileURLToPath(import.meta.url));
// renameat2 and inotify, which Node does not offer.
const linuxCalls = join(here, 'linux_calls.py');
const top = mkdtempSync(join(tmpdir(), 'quillharbor-serve-'));
const site = join(top, 'site');
const script = 'console.log("a line of script");\n'.repeat(200);
let server;
let port;
let serverErrors = '';

// The first line of `child`'s output that matches `pattern` (its match); fails if the child ends
// first.
function lineFrom(child, pattern) {
  return new Promise((resolve, reject) => {
    const lines = createInterface({input: child.stdout});
    lines.on('line', function seek(line) {
      const match = pattern.exec(line);
      if (match) {
        lines.off('line', seek);
        resolve(match);
      }
    });
    child.on('exit', () => reject(new Error(`${child.spawnfile} ended before "${pattern.source}"`)));
  });
}

// The helper of linux_calls.py, for `args`, once it says it is ready with `ready`.
async function startLinuxCall(args, ready) {
  const child = spawn('python3', [linuxCalls, ...args], {stdio: ['pipe', 'pipe', 'inherit']});
  await lineFrom(child, ready);
  return child;
}

// Ends a helper by closing its input; resolves with what it printed last.
function endLinuxCall(child) {
  return new Promise((resolve) => {
    let last = '';
    createInterface({input: child.stdout}).on('line', (line) => (last = line));
    child.on('close', () => resolve(last));
    child.stdin.end();
  });
}

// One request with the raw path given (no URL normalising on our side).
function get(path, method = 'GET', headers = {}) {
  return new Promise((resolve, reject) => {
    const req = request({host: '127.0.0.1', port, path, method, headers}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
                                        bytes: Buffer.concat(chunks),
                                        body: Buffer.concat(chunks).toString()}));
      response.on('error', reject);
    });
    req.on('error', reject);
    req.end();
  });
}

before(async () => {
  mkdirSync(join(site, 'images'), {recursive: true});
  writeFileSync(join(site, 'index.html'), '<!doctype html><title>t</title>');
  writeFileSync(join(site, 'images', 'inside.svg'), '<svg/>');
  writeFileSync(join(site, 'code.js'), script);
  writeFileSync(join(site, 'code.js.br'), brotliCompressSync(script));
  writeFileSync(join(site, 'code.js.gz'), gzipSync(script));
  writeFileSync(join(top, 'secret.txt'), 'outside the site');
  symlinkSync(join(top, 'secret.txt'), join(site, 'out.html'));
  symlinkSync('/proc/self/mem', join(site, 'mem.html'));
  symlinkSync(join(site, 'images', 'inside.svg'), join(site, 'alias.svg'));
  mkdirSync(join(site, 'folder.html'));
  execFileSync('mkfifo', [join(site, 'pipe.html')]);
  server = spawn(process.execPath, [join(here, '../../scripts/serve-site.mjs'), site, '0'],
                 {stdio: ['ignore', 'pipe', 'pipe']});
  server.stderr.on('data', (chunk) => (serverErrors += chunk));
  port = Number((await lineFrom(server, /127\.0\.0\.1:(\d+)\//))[1]);
});

after(() => {
  server?.kill();
  rmSync(top, {recursive: true, force: true});
});

test('serves the site with its type and the security headers', async () => {
  const page = await get('/');
  assert.equal(page.status, 200);
  assert.equal(page.headers['content-type'], 'text/html; charset=utf-8');
  assert.match(page.headers['content-security-policy'], /script-src 'self' 'wasm-unsafe-eval'/);
  assert.equal(page.headers['referrer-policy'], 'no-referrer');
  assert.equal(page.headers['x-content-type-options'], 'nosniff');
  const inside = await get('/alias.svg');  // a link that stays inside the site
  assert.equal(inside.status, 200);
  assert.equal(inside.body, '<svg/>');
});

test('a page\'s own inline scripts are allowed by their hashes, and no other', async () => {
  const inline = ['start();', '\n  more();\n'];
  const page = `<!doctype html><script>${inline[0]}</script><script src="code.js"></script>` +
               `<SCRIPT type="module">${inline[1]}</SCRIPT>`;
  writeFileSync(join(site, 'scripted.html'), page);
  writeFileSync(join(site, 'scripted.html.br'), brotliCompressSync(page));
  const hashes = inline.map((text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`);
  for (const encoding of ['identity', 'br']) {
    const answer = await get('/scripted.html', 'GET', {'accept-encoding': encoding});
    assert.equal(answer.status, 200);
    const scripts = /script-src ([^;]*)/.exec(answer.headers['content-security-policy'])[1];
    assert.equal(scripts, `'self' 'wasm-unsafe-eval' ${hashes.join(' ')}`, encoding);
  }
  const none = await get('/');
  assert.match(none.headers['content-security-policy'], /script-src 'self' 'wasm-unsafe-eval';/);
  // A page is read whole to be hashed, so its size is bounded.
  writeFileSync(join(site, 'huge.html'), Buffer.alloc((1 << 20) + 1, ' '));
  assert.equal((await get('/huge.html')).status, 500);
  assert.match(serverErrors, /cannot read .*huge\.html: over 1048576 bytes/);
});

test('nothing outside the site, and nothing but regular files, is served', async () => {
  for (const path of ['/../secret.txt', '/%2e%2e/secret.txt', '/images/..%2f..%2fsecret.txt',
                      '/out.html', '/mem.html', '/folder.html', '/pipe.html', '/none.html']) {
    const answer = await get(path);
    assert.equal(answer.status, 404, path);
    assert.doesNotMatch(answer.body, /outside the site/, path);
  }
  assert.equal((await get('/a%00b')).status, 400);
  assert.equal((await get('/%')).status, 400);
});

test('only GET and HEAD', async () => {
  const post = await get('/', 'POST');
  assert.equal(post.status, 405);
  assert.equal(post.headers.allow, 'GET, HEAD');
  const head = await get('/', 'HEAD');
  assert.equal(head.status, 200);
  assert.equal(head.body, '');
  assert.equal(head.headers['content-length'], '31');
});

test('a file replaced while it is served never stops the server', async () => {
  const big = 'x'.repeat(300 * 1024);
  writeFileSync(join(site, 'big.js'), big);
  const answers = [];
  for (let i = 0; i < 20; i++) {
    const pending = get('/big.js');
    writeFileSync(join(site, 'big.next'), i % 2 ? big : 'short');
    renameSync(join(site, 'big.next'), join(site, 'big.js'));
    answers.push(await pending);
  }
  for (const answer of answers) {
    assert.equal(answer.status, 200);
    assert.equal(answer.body.length, Number(answer.headers['content-length']));
  }
  assert.equal((await get('/')).status, 200);
  assert.equal(server.exitCode, null);
});

test('a text file goes compressed as the browser accepts, with Vary', async () => {
  const br = await get('/code.js', 'GET', {'accept-encoding': 'gzip, deflate, br'});
  assert.equal(br.headers['content-encoding'], 'br');
  assert.equal(br.headers['content-type'], 'text/javascript; charset=utf-8');
  assert.equal(br.headers.vary, 'Accept-Encoding');
  assert.equal(brotliDecompressSync(br.bytes).toString(), script);
  const gz = await get('/code.js', 'GET', {'accept-encoding': 'gzip, br;q=0'});
  assert.equal(gz.headers['content-encoding'], 'gzip');
  assert.equal(gunzipSync(gz.bytes).toString(), script);
  // A weight that is no number is no refusal; the one weighed most wins.
  for (const header of ['gzip;q=', 'br;q=0.2, gzip;q=0.9']) {
    assert.equal((await get('/code.js', 'GET', {'accept-encoding': header})).headers['content-encoding'],
                 'gzip', header);
  }
  const plain = await get('/code.js');
  assert.equal(plain.headers['content-encoding'], undefined);
  assert.equal(plain.body, script);
  assert.equal(plain.headers.vary, 'Accept-Encoding');
});

test('strong validators: what the browser holds is answered 304, a change is not', async () => {
  const first = await get('/code.js', 'GET', {'accept-encoding': 'br'});
  assert.match(first.headers.etag, /^"[\w-]+"$/);
  assert.notEqual(first.headers.etag, (await get('/code.js')).headers.etag);  // per encoding
  const again = await get('/code.js', 'GET', {'accept-encoding': 'br',
                                              'if-none-match': first.headers.etag});
  assert.equal(again.status, 304);
  assert.equal(again.body, '');
  assert.equal(again.headers.etag, first.headers.etag);
  // The comparison is the weak one: a cache that weakened the tag still holds the same bytes.
  const weak = await get('/code.js', 'GET', {'accept-encoding': 'br',
                                             'if-none-match': `"other", W/${first.headers.etag}`});
  assert.equal(weak.status, 304);
  writeFileSync(join(site, 'index.html'), '<!doctype html><title>changed</title>');
  const before = (await get('/')).headers.etag;
  writeFileSync(join(site, 'index.html'), '<!doctype html><title>changed again</title>');
  const changed = await get('/', 'GET', {'if-none-match': before});
  assert.equal(changed.status, 200);
  assert.match(changed.body, /changed again/);
});

test('a folder swapped with a link out of the site while it is asked for: nothing from outside', async () => {
  const race = join(site, 'race');
  mkdirSync(join(race, 'd'), {recursive: true});
  writeFileSync(join(race, 'd', 'file.txt'), 'inside\n');
  mkdirSync(join(top, 'outside'));
  writeFileSync(join(top, 'outside', 'file.txt'), 'outside the site\n');
  symlinkSync(join(top, 'outside'), join(race, 'l'));
  const swapper = await startLinuxCall(['swap', join(race, 'd'), join(race, 'l')], /^swapping$/);
  const bodies = new Map();
  try {
    // Eight clients at a time, each asking again as soon as it is answered.
    await Promise.all(Array.from({length: 8}, async () => {
      for (let i = 0; i < 250; i++) {
        const {status, body} = await get('/race/d/file.txt');
        const key = `${status} ${body.trim()}`;
        bodies.set(key, (bodies.get(key) ?? 0) + 1);
      }
    }));
  } finally {
    assert.ok(Number(await endLinuxCall(swapper)) > 0);
  }
  const outside = [...bodies.keys()].filter((key) => /outside/.test(key));
  assert.deepEqual(outside, [], JSON.stringify(Object.fromEntries(bodies)));
  assert.ok(bodies.get('200 inside') > 0, JSON.stringify(Object.fromEntries(bodies)));
});

test('a client that resets the connection at once leaves no file open', {timeout: 60_000}, async () => {
  // Larger than the server's first read, so that the rest is streamed.
  const file = join(site, 'reset.bin');
  writeFileSync(file, Buffer.alloc(300 * 1024, 'r'));
  const watcher = await startLinuxCall(['watch', file], /^watching$/);
  const events = {open: 0, close: 0};
  const lines = createInterface({input: watcher.stdout});
  lines.on('line', (line) => events[line]++);
  const openOnFile = () => readdirSync(`/proc/${server.pid}/fd`).filter((fd) => {
    try {
      return readlinkSync(`/proc/${server.pid}/fd/${fd}`) === file;
    } catch {
      return false;  // closed meanwhile
    }
  }).length;
  try {
    // Each connection is reset as soon as the server has opened the file for it: a reset that
    // came before the server read the request would leave it nothing to open.
    for (let i = 0; i < 100; i++) {
      const opened = events.open;
      await new Promise((resolve) => {
        const socket = connect(port, '127.0.0.1', () => {
          socket.write('GET /reset.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n');
          const reset = () => {
            if (events.open === opened) return;
            lines.off('line', reset);
            socket.resetAndDestroy();
          };
          lines.on('line', reset);
          reset();
        });
        socket.on('error', () => {});
        socket.on('close', resolve);
      });
    }
    // Done when the server holds the file no more (asked now and at each close), or when it
    // says it closed one by garbage collection, which a future Node makes an error.
    const leaked = () => /garbage collection/.test(serverErrors);
    let check;
    await new Promise((resolve) => {
      check = () => (openOnFile() === 0 || leaked()) && resolve();
      lines.on('line', check);
      server.stderr.on('data', check);
      check();
    });
    server.stderr.off('data', check);
  } finally {
    await endLinuxCall(watcher);
  }
  assert.ok(events.open > 0, 'the server never opened the file');
  assert.doesNotMatch(serverErrors, /garbage collection/);
  const whole = await get('/reset.bin');
  assert.equal(whole.status, 200);
  assert.equal(whole.bytes.length, 300 * 1024);
});

// Generated requests against the running server: whatever they ask, nothing outside the site is
// sent, the server answers each one and goes on, and what it sends is what it says it sends.
const runs = {numRuns: 200};

test('any path: found, not found or refused, never a byte from outside', async () => {
  const piece = fc.oneof(
      fc.constantFrom('/', '.', '..', '%2e', '%2E%2e', '%2f', '%5c', '\\', '%00', '%', '%ff', '?', '#',
                      'out.html', 'images', 'inside.svg', 'race', 'd', 'l', 'file.txt', 'secret.txt'),
      fc.string({unit: fc.integer({min: 0x21, max: 0x7e}).map((c) => String.fromCharCode(c)),
                 maxLength: 3}));
  await fc.assert(fc.asyncProperty(fc.array(piece, {maxLength: 10}), async (pieces) => {
    const path = '/' + pieces.join('');
    const {status, body} = await get(path);
    assert.ok([200, 400, 404].includes(status), `${path}: ${status}`);
    assert.doesNotMatch(body, /outside the site/, path);
  }), runs);
  assert.equal((await get('/')).status, 200);
});

test('any Accept-Encoding: the file, as the encoding the answer names', async () => {
  const element = fc.tuple(fc.constantFrom('br', 'gzip', 'x-gzip', 'GZIP', '*', 'identity', 'zstd', ''),
                           fc.constantFrom('', ';q=', ';q=0', ';q=0.5', ';Q=1', ';q=x', ' ; q=0.001'))
                      .map(([name, q]) => name + q);
  const header = fc.oneof(fc.array(element, {maxLength: 4}).map((parts) => parts.join(', ')),
                          fc.string({unit: fc.integer({min: 0x20, max: 0x7e})
                                                .map((c) => String.fromCharCode(c))}));
  const decode = {br: brotliDecompressSync, gzip: gunzipSync, identity: (bytes) => bytes};
  await fc.assert(fc.asyncProperty(header, async (value) => {
    const answer = await get('/code.js', 'GET', {'accept-encoding': value});
    assert.equal(answer.status, 200, value);
    const encoding = answer.headers['content-encoding'] ?? 'identity';
    assert.ok(Object.hasOwn(decode, encoding), `${value}: ${encoding}`);
    assert.equal(decode[encoding](answer.bytes).toString(), script, value);
  }), runs);
});

test('any If-None-Match: 304 exactly when it names what would be sent', async () => {
  const etag = (await get('/code.js')).headers.etag;
  // Tags that name it, tags that nearly do, and text that is no tag (which voids the header:
  // the whole answer is always a safe one).
  const naming = [etag, `W/${etag}`];
  const malformed = [`"${etag}"`, etag.slice(1), '*'];
  const tag = fc.constantFrom(...naming, ...malformed, '"other"', etag.slice(0, -2) + '"',
                              `W/${etag.slice(0, -1)}x"`);
  await fc.assert(fc.asyncProperty(fc.array(tag, {maxLength: 4}), async (tags) => {
    const value = tags.join(', ');
    const answer = await get('/code.js', 'GET', {'if-none-match': value});
    const named = value === '*' || (tags.some((t) => naming.includes(t)) &&
                                    !tags.some((t) => malformed.includes(t)));
    assert.equal(answer.status, named ? 304 : 200, value);
    assert.equal(answer.body, named ? '' : script, value);
  }), runs);
});
