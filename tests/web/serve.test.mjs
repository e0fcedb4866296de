// The site's server left running: what it serves, what it refuses, and that it goes on serving
// after a request it cannot answer. A small site of its own in a temporary folder.
import {spawn} from 'node:child_process';
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, renameSync, rmSync, symlinkSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import assert from 'node:assert/strict';

const here = dirname(fileURLToPath(import.meta.url));
const top = mkdtempSync(join(tmpdir(), 'quillharbor-serve-'));
const site = join(top, 'site');
let server;
let port;

// One request with the raw path given (no URL normalising on our side).
function get(path, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = request({host: '127.0.0.1', port, path, method}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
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
  writeFileSync(join(top, 'secret.txt'), 'outside the site');
  symlinkSync(join(top, 'secret.txt'), join(site, 'out.html'));
  symlinkSync('/proc/self/mem', join(site, 'mem.html'));
  symlinkSync(join(site, 'images', 'inside.svg'), join(site, 'alias.svg'));
  mkdirSync(join(site, 'folder.html'));
  execFileSync('mkfifo', [join(site, 'pipe.html')]);
  server = spawn(process.execPath, [join(here, '../../scripts/serve-site.mjs'), site, '0'],
                 {stdio: ['ignore', 'pipe', 'pipe']});
  port = await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      const match = /127\.0\.0\.1:(\d+)\//.exec(String(chunk));
      if (match) resolve(Number(match[1]));
    });
    server.on('exit', () => reject(new Error('the server ended')));
  });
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
