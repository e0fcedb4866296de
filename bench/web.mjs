// The web page measured in Debian's Chromium as a phone, side by side with the same page
// written by hand in static HTML and CSS (bench/peers/static):
//   - the site's transfer size, compressed as a server would send it (gzip), and what a first
//     visit actually fetches;
//   - time from navigation to the painted page (the button in place, the fonts loaded, one
//     frame after) and to the largest contentful paint as the browser reports it, medians of
//     alternating runs A B B A;
//   - the cost of a tap in the browser (the click handler through the framework to the DOM);
//   - the module's start as V8 reports it in a trace, on a first visit, a repeat visit and a
//     visit after the browser restarted, in one kept profile: the functions compiled (how many
//     of them again, how many on first call on the page's thread), the functions optimised, and
//     whether the browser wrote the module's code to its code cache or took it from there; the
//     same for a module that runs one function hot and one once, the control that shows the
//     cache working and what it keeps;
//   - Lighthouse's scores for both, mobile, with its default throttling, medians of five;
//   - the machine's load beside them, since a shared machine's figures move with it.
//
//   node bench/web.mjs [RUNS]        after building the web preset (scripts/run --web builds it)
//
// The test command runs it once with one round (WebBench.Smoke), so that it cannot stop working
// unnoticed; its figures are not asserted.
import {spawn} from 'node:child_process';
import {cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync} from 'node:fs';
import {cpus, loadavg, tmpdir} from 'node:os';
import {dirname, join, relative} from 'node:path';
import {fileURLToPath} from 'node:url';

import * as chromeLauncher from '../tests/web/node_modules/chrome-launcher/dist/index.js';
import lighthouse from '../tests/web/node_modules/lighthouse/core/index.js';
import {chromium} from '../tests/web/node_modules/playwright-core/index.mjs';

import {writeHotSite} from './peers/hot-module.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.QH_SITE ?? join(here, '../build/web/site');
const runs = Number(process.argv[2] ?? 15);
const loadAtStart = loadavg()[0];

const files = (dir) => readdirSync(dir, {withFileTypes: true}).flatMap((entry) =>
  entry.isDirectory() ? files(join(dir, entry.name)) : [join(dir, entry.name)]);
let raw = 0;
let compressed = 0;
const sizes = [];
// Each file as the server sends it to a browser that accepts Brotli: its .br copy where the
// build made one, else itself.
for (const file of files(site)) {
  if (/\.(br|gz)$/.test(file)) continue;
  const bytes = readFileSync(file);
  const gz = existsSync(`${file}.br`) ? statSync(`${file}.br`).size : bytes.length;
  raw += bytes.length;
  compressed += gz;
  sizes.push([relative(site, file), bytes.length, gz]);
}

// The two pages, each served from a folder of its own by the site's server (which serves a
// folder only when it holds a site).
const root = mkdtempSync(join(tmpdir(), 'quillharbor-web-bench-'));
const servers = [];
process.on('exit', () => {
  for (const server of servers) server.kill();
  rmSync(root, {recursive: true, force: true});
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => process.exit(1));
// A step that never ends (the browser not answering) ends the bench in one line, not a hang.
setTimeout(() => {
  console.error('web bench: not done after 10 minutes; stopped');
  process.exit(1);
}, 600_000).unref();
cpSync(site, join(root, 'app'), {recursive: true});
cpSync(join(here, 'peers/static'), join(root, 'static'), {recursive: true});
cpSync(join(site, 'fonts'), join(root, 'static/fonts'), {recursive: true});
cpSync(join(site, 'images'), join(root, 'static/images'), {recursive: true});
async function serve(folder) {
  const server = spawn(process.execPath, [join(here, '../scripts/serve-site.mjs'), folder, '0'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  servers.push(server);
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      const match = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(chunk));
      if (match) resolve(match[0]);
    });
    server.on('exit', (code) => reject(new Error(`the server of ${folder} ended (${code})`)));
  });
}
const origins = {app: await serve(join(root, 'app')), static: await serve(join(root, 'static'))};
// The service worker's own requests are counted too.
process.env.PW_EXPERIMENTAL_SERVICE_WORKER_NETWORK_EVENTS = '1';
const browserArgs = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update',
                     '--disable-sync'];
const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: browserArgs});
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true,
               hasTouch: true, serviceWorkers: 'block'};

// Milliseconds from navigation start to the painted page and to the largest contentful paint,
// and the bytes fetched.
async function load(which) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  let fetched = 0;
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  cdp.on('Network.loadingFinished', (event) => { fetched += event.encodedDataLength; });
  await page.goto(origins[which], {waitUntil: 'commit'});
  const ms = await page.evaluate(async () => {
    while (!document.querySelector('button.button')) {
      await new Promise((r) => requestAnimationFrame(r));
    }
    await document.fonts.ready;
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    return performance.now();
  });
  // The page's last candidate once it has settled (the module, if any, has taken it over).
  await page.waitForLoadState('load');
  await page.waitForTimeout(300);
  // A browser that reports none within two seconds gives none (null), not a hang.
  const lcp = await page.evaluate(() => new Promise((resolveLcp) => {
    setTimeout(() => resolveLcp(null), 2000);
    new PerformanceObserver((list) => {
      const entries = list.getEntries();
      resolveLcp(entries[entries.length - 1].startTime);
    }).observe({type: 'largest-contentful-paint', buffered: true});
  }));
  await context.close();
  return {ms, lcp, fetched};
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const times = {app: [], static: []};
const lcps = {app: [], static: []};
let fetched = {};
for (let i = 0; i < runs; ++i) {
  for (const which of i % 2 === 0 ? ['app', 'static', 'static', 'app'] : ['static', 'app', 'app', 'static']) {
    const result = await load(which);
    times[which].push(result.ms);
    if (result.lcp !== null) lcps[which].push(result.lcp);
    fetched[which] = result.fetched;
  }
}

// A first visit as a phone makes it, with the service worker on: what the page and the service
// worker's keeping of the site transfer (bodies and headers), counted by the browser. The worker
// revalidates what the page has just fetched: those answers are 304s without a body.
const firstVisit = await (async () => {
  const context = await browser.newContext({...phone, serviceWorkers: 'allow'});
  let bytes = 0;
  let requests = 0;
  const counted = [];
  let unknown = 0;
  // Some Playwright and Node versions never give the sizes of a worker's request: each is
  // waited for two seconds at most, and those left are reported as not counted.
  const within = (promise, ms) => Promise.race([promise, new Promise((done) =>
    setTimeout(() => done(null), ms))]);
  context.on('requestfinished', (request) => {
    counted.push(within(request.sizes().catch(() => null), 2000).then((sizes) => {
      if (sizes === null) {
        unknown += 1;
        return;
      }
      bytes += sizes.responseBodySize + sizes.responseHeadersSize;
      requests += 1;
    }));
  });
  const page = await context.newPage();
  await page.goto(origins.app);
  await page.waitForSelector('button.button');
  await within(page.evaluate(() => navigator.serviceWorker.ready), 10000);
  await page.waitForTimeout(500);  // the worker's last answers arrive
  await Promise.all(counted);
  await within(context.close(), 5000);
  return {bytes, requests, unknown};
})();

// Lighthouse (mobile, its default throttling) on both pages: up to five runs of each, in turn,
// each figure the median of its own.
async function audit(url) {
  const chrome = await chromeLauncher.launch({
    chromePath: '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run'],
  });
  // A run that does not finish (Lighthouse waits on the browser) is reported as such, and the
  // bench goes on: it must not hang the test command.
  let timer;
  const limit = new Promise((resolveLimit) => {
    timer = setTimeout(() => resolveLimit(null), 120_000);
  });
  try {
    const run = lighthouse(url, {port: chrome.port, logLevel: 'error', output: 'json',
      onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo']});
    const result = await Promise.race([run, limit]);
    if (result === null) return null;
    const {lhr} = result;
    const score = (name) => Math.round(lhr.categories[name].score * 100);
    return {performance: score('performance'), accessibility: score('accessibility'),
            bestPractices: score('best-practices'), seo: score('seo'),
            tbt: lhr.audits['total-blocking-time'].numericValue,
            lcp: lhr.audits['largest-contentful-paint'].numericValue};
  } finally {
    clearTimeout(timer);
    await Promise.race([chrome.kill(), new Promise((done) => setTimeout(done, 5000))]);
  }
}
const audits = {app: [], static: []};
for (let i = 0; i < Math.min(runs, 5); ++i) {
  for (const which of ['app', 'static']) {
    const result = await audit(origins[which]);
    if (result !== null) audits[which].push(result);
  }
}
const medianAudit = (list) => Object.fromEntries(Object.keys(list[0]).map((key) =>
  [key, median(list.map((a) => a[key]))]));

// The module's start as V8 reports it, in one profile kept on disk as a phone keeps it (its HTTP
// cache, code cache and service worker): on a first visit, a repeat visit in the same browser,
// and a visit after the browser was closed and started again (as a phone ends a browser it no
// longer shows). For each: the functions compiled, how many of them the first visit had compiled
// already and how many on their first call on the page's thread (where the start waits for
// them), the functions V8 optimised, and whether the browser wrote the module's code to its code
// cache or took it from there. V8 offers a module's code to the cache only once it has optimised
// some of it, two seconds after the last function it optimised; the control, a module that runs
// one function hot and one once (peers/hot-module.mjs), is measured the same way, to show the
// cache working on this browser, server and profile, and what it keeps.
const folderBytes = (folder) => {
  if (!existsSync(folder)) return 0;
  return files(folder).reduce((sum, file) => sum + statSync(file).size, 0);
};
// `ready`: when the module has started; `worker`: whether the page registers a service worker,
// which then keeps the site before the next visit; `codeCache`: the folder of the code cache to
// wait on (the first visit's), or null.
async function tracedVisit(context, {url, ready, worker}, codeCache) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const events = [];
  cdp.on('Tracing.dataCollected', (batch) => events.push(...batch.value));
  const complete = new Promise((done) => cdp.once('Tracing.tracingComplete', done));
  await cdp.send('Tracing.start', {transferMode: 'ReportEvents', traceConfig: {
    includedCategories: ['v8.wasm', 'disabled-by-default-v8.wasm.detailed',
                         'disabled-by-default-devtools.timeline']}});
  const cacheBefore = codeCache === null ? 0 : folderBytes(codeCache);
  await page.goto(url);
  await page.waitForFunction(ready);
  // What the start does in the tasks after: done once the page is idle.
  await page.evaluate(() => new Promise((done) => requestIdleCallback(done)));
  if (worker) await page.evaluate(() => navigator.serviceWorker.ready.then(() => {}));
  // The browser writes the code cache on its own time: a first visit lasts until the cache
  // folder grows, or for twice V8's two seconds.
  for (const end = Date.now() + 4000;
       codeCache !== null && Date.now() < end && folderBytes(codeCache) === cacheBefore;) {
    await new Promise((done) => setTimeout(done, 100));
  }
  await cdp.send('Tracing.end');
  await complete;
  await page.close();
  const lazy = events.filter((event) => event.name === 'wasm.CompileLazy');
  const written = events.find((event) => event.name === 'v8.wasm.cachedModule');
  return {
    // Every function the baseline compiler compiled, on any thread; those compiled on first call
    // were compiled on the page's thread.
    compiled: events.filter((event) => event.name === 'wasm.CompileBaseline')
                  .map((event) => event.args?.funcIndex),
    lazy: lazy.length,
    lazyMs: lazy.reduce((sum, event) => sum + (event.dur ?? 0), 0) / 1000,
    optimised: events.filter((event) => event.name === 'wasm.TopTierCompilation').length,
    cacheHit: events.some((event) => event.name === 'v8.wasm.moduleCacheHit'),
    cacheWritten: written ? written.args?.producedCacheSize ?? 0 : null,
  };
}
async function moduleVisits(site, profile) {
  const launch = () => chromium.launchPersistentContext(profile, {
    ...phone, serviceWorkers: 'allow', executablePath: '/usr/bin/chromium', args: browserArgs});
  const codeCache = join(profile, 'Default/Code Cache/wasm');
  const visits = {};
  let context = await launch();
  try {
    visits['first visit'] = await tracedVisit(context, site, codeCache);
    visits['repeat visit'] = await tracedVisit(context, site, null);
  } finally {
    await context.close();
  }
  context = await launch();
  try {
    visits['repeat visit after the browser restarted'] =
        await tracedVisit(context, site, null);
  } finally {
    await context.close();
  }
  const first = new Set(visits['first visit'].compiled);
  for (const visit of Object.values(visits)) {
    visit.again = visit.compiled.filter((index) => first.has(index)).length;
  }
  return visits;
}
writeHotSite(join(root, 'control'));
const control = await serve(join(root, 'control'));
const moduleStart = {
  // Started: the module has taken over the page rendered at build time.
  app: await moduleVisits({url: origins.app, worker: true, ready: () =>
    !document.getElementById('app').hasAttribute('data-prerendered')}, join(root, 'profile')),
  control: await moduleVisits({url: control, worker: false, ready: () =>
    document.body.dataset.done !== undefined}, join(root, 'control-profile')),
};

// A tap: 2,000 clicks in a loop inside the page, per click.
const context = await browser.newContext(phone);
const page = await context.newPage();
await page.goto(origins.app);
await page.waitForSelector('button.button');
const tapMicroseconds = await page.evaluate(() => {
  const button = document.querySelector('button.button');
  const n = 2000;
  const start = performance.now();
  for (let i = 0; i < n; ++i) button.click();
  return ((performance.now() - start) * 1000) / n;
});
await context.close();
await browser.close();

console.log('file                          bytes  as sent');
for (const [name, bytes, gz] of sizes) {
  console.log(`${name.padEnd(28)} ${String(bytes).padStart(7)} ${String(gz).padStart(7)}`);
}
console.log(`whole site, ${sizes.length} files: ${raw} bytes, ${compressed} as sent (Brotli)`);
console.log(`first visit fetches: web page ${fetched.app} bytes, static page ${fetched.static} bytes` +
            ' (as served here, service worker off)');
console.log(`first visit with the service worker: ${firstVisit.bytes} bytes in ` +
            `${firstVisit.requests} requests` +
            (firstVisit.unknown ? ` (and ${firstVisit.unknown} whose sizes were not given)` : '') +
            ', ' +
            `${(firstVisit.bytes / compressed).toFixed(2)}x the site as sent`);
const app = median(times.app);
const peer = median(times.static);
console.log(`painted page, median of ${runs * 2} loads each: web page ${app.toFixed(1)} ms,` +
            ` static page ${peer.toFixed(1)} ms, ratio ${(app / peer).toFixed(2)}`);
if (lcps.app.length === 0 || lcps.static.length === 0) {
  console.log('largest contentful paint: the browser reported none');
} else {
  const appLcp = median(lcps.app);
  const peerLcp = median(lcps.static);
  console.log(`largest contentful paint, the same loads: web page ${appLcp.toFixed(1)} ms,` +
              ` static page ${peerLcp.toFixed(1)} ms, ratio ${(appLcp / peerLcp).toFixed(2)}`);
  // The browser reports paints in steps and presents frames on the display's beat: how many
  // loads painted at each time tells a late frame from a slower page.
  const spread = (values) => {
    const counts = new Map();
    for (const value of [...values].sort((a, b) => a - b)) {
      counts.set(Math.round(value), (counts.get(Math.round(value)) ?? 0) + 1);
    }
    return [...counts].map(([ms, n]) => `${ms} ms x${n}`).join(', ');
  };
  console.log(`  the loads' paints: web page ${spread(lcps.app)}; static page ${spread(lcps.static)}`);
}
console.log(`a tap in the browser: ${tapMicroseconds.toFixed(1)} us`);
for (const which of ['app', 'static']) {
  if (audits[which].length === 0) {
    console.log(`Lighthouse, ${which === 'app' ? 'web page' : 'static page'}: no run finished`);
    continue;
  }
  const a = medianAudit(audits[which]);
  const tbts = audits[which].map((run) => Math.round(run.tbt)).join(', ');
  console.log(`Lighthouse, ${which === 'app' ? 'web page  ' : 'static page'} (medians of ` +
              `${audits[which].length}): performance ${a.performance}, accessibility ` +
              `${a.accessibility}, best practices ${a.bestPractices}, SEO ${a.seo}; ` +
              `TBT ${Math.round(a.tbt)} ms (runs: ${tbts}), LCP ${Math.round(a.lcp)} ms`);
}
const functions = (n) => `${n} function${n === 1 ? '' : 's'}`;
const visitLine = (visit, start) => `  ${visit}: ${functions(start.compiled.length)} compiled` +
  (visit === 'first visit' ? '' : ` (${start.again} of them on the first visit too)`) +
  `, ${start.lazy} on first call on the page's thread (${start.lazyMs.toFixed(1)} ms); ` +
  `${start.optimised} optimised; code cache: ` +
  ([...(start.cacheHit ? ['module taken from it'] : []),
    ...(start.cacheWritten === null ? [] : [`written (${start.cacheWritten} bytes)`])]
     .join(', ') || 'none');
for (const [which, visits] of Object.entries(moduleStart)) {
  console.log(which === 'app' ? "the module's start (service worker on, one kept profile):"
                              : 'the code cache control, a module that runs one function hot and ' +
                                'one once (no service worker, a profile of its own):');
  for (const [visit, start] of Object.entries(visits)) console.log(visitLine(visit, start));
}
console.log(`the machine's load (1-minute average) on ${cpus().length} CPUs: ` +
            `${loadAtStart.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`);
process.exit(0);  // the servers go with the exit handler
