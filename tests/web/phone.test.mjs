// The web page as a phone's browser shows it: Debian's Chromium, driven by playwright-core, in
// phone emulation (390x844, device scale factor 3, touch, mobile), in light and in dark.
//   QH_SITE=build/web/site node --test tests/web/
import {cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import assert from 'node:assert/strict';

import {launchChromium, markTakeOver, serveSite} from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
// The counter, by its element id: the name the page gives it in its name scope.
const counter = '#TapCounter';
const site = resolve(process.env.QH_SITE ?? join(here, '../../build/web/site'));
const shots = process.env.QH_WEB_SCREENSHOTS ?? join(site, '../screenshots');

// The palette's colours as the Qt host shows them (resources/PaletteResources.cpp).
const palette = {
  Snow: 'rgb(255, 255, 255)', Soot: 'rgb(31, 31, 31)', DeepNight: 'rgb(25, 6, 73)',
  Iris: 'rgb(81, 43, 212)', IrisHaze: 'rgb(172, 153, 234)', Graphite: 'rgb(36, 36, 36)',
};
const appearances = {
  light: {page: palette.Snow, heading: palette.DeepNight, button: palette.Iris, caption: palette.Snow},
  dark: {page: palette.Soot, heading: palette.Snow, button: palette.IrisHaze, caption: palette.Graphite},
};
const phone = {
  viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
};

let server;
let origin;
let browser;

before(async () => {
  ({server, origin} = await serveSite(site));
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.kill();
});

// A page in a fresh phone, taken over by its module, with every console error and page error
// kept.
async function open(colorScheme) {
  const context = await browser.newContext({...phone, colorScheme});
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.addInitScript(markTakeOver);
  await page.goto(origin);
  await page.waitForFunction(() => window.qhTookOver === true);
  return {context, page, errors};
}

const style = (page, selector, property) =>
  page.$eval(selector, (node, name) => getComputedStyle(node)[name], property);

for (const [scheme, colours] of Object.entries(appearances)) {
  describe(`in ${scheme}`, () => {
    test('touch taps give the captions, and the live region speaks each', async () => {
      const {context, page, errors} = await open(scheme);
      mkdirSync(shots, {recursive: true});
      await page.screenshot({path: join(shots, `web-${scheme}.png`)});
      for (const caption of ['Pressed 1 time', 'Pressed 2 times', 'Pressed 3 times']) {
        await page.tap(counter);
        assert.equal(await page.textContent(counter), caption);
        assert.equal(await page.textContent('#announcer'), caption);
      }
      assert.equal(await page.getAttribute('#announcer', 'aria-live'), 'polite');
      // Once spoken, the count leaves the region: reading on after the button does not meet
      // it a second time.
      await page.waitForFunction(() => document.querySelector('#announcer').textContent === '',
                                 null, {timeout: 5000});
      assert.deepEqual(errors, []);
      await context.close();
    });

    test('colours are the palette values the desktop shows', async () => {
      const {context, page, errors} = await open(scheme);
      assert.equal(await style(page, 'main.page', 'backgroundColor'), colours.page);
      assert.equal(await style(page, 'h1', 'color'), colours.heading);
      assert.equal(await style(page, counter, 'backgroundColor'), colours.button);
      assert.equal(await style(page, counter, 'color'), colours.caption);
      assert.equal(await style(page, 'h1', 'fontFamily'), 'HarborSans, sans-serif');
      assert.ok(await page.evaluate(async () => {
        await document.fonts.ready;
        return document.fonts.check('16px HarborSans');
      }), 'the bundled font loaded');
      // The bar's title in the strong face itself, not a bold made up from the regular one.
      assert.equal(await style(page, '.bar .title', 'fontFamily'), 'HarborSansStrong, sans-serif');
      assert.equal(await style(page, '.bar .title', 'fontWeight'), '400');
      assert.ok(await page.evaluate(() => document.fonts.check('18px HarborSansStrong')));
      // The phone's status bar: the theme colour of this scheme is the bar's.
      const themeColour = await page.evaluate(() => [...document.querySelectorAll('meta[name=theme-color]')]
        .find((m) => matchMedia(m.media).matches).content);
      const hex = (rgb) => '#' + rgb.match(/\d+/g).map((n) => Number(n).toString(16).padStart(2, '0')).join('');
      assert.equal(themeColour.toLowerCase(), hex(await style(page, '.bar', 'backgroundColor')));
      const box = await page.locator(counter).boundingBox();
      assert.ok(box.height >= 44 && box.width >= 44, 'a touch target of at least 44 px');
      assert.equal(await style(page, counter, 'touchAction'), 'manipulation');
      assert.equal(await style(page, counter, 'userSelect'), 'none');
      assert.deepEqual(errors, []);
      await context.close();
    });

    test("Chromium's accessibility tree has the headings, the image and the button", async () => {
      const {context, page, errors} = await open(scheme);
      const cdp = await context.newCDPSession(page);
      const {nodes} = await cdp.send('Accessibility.getFullAXTree');
      const named = (role) => nodes.filter((n) => !n.ignored && n.role?.value === role)
        .map((n) => ({name: n.name?.value,
                      level: n.properties?.find((p) => p.name === 'level')?.value.value}));
      assert.deepEqual(named('heading'), [
        {name: 'Welcome to Quillharbor', level: 1}, {name: 'A calm place to begin', level: 2}]);
      assert.deepEqual(named('image').map((n) => n.name),
                       ['A lighthouse at the mouth of a quiet harbour']);
      assert.deepEqual(named('button').map((n) => n.name), ['Tap to count']);
      assert.deepEqual(named('main').map((n) => n.name), ['Welcome']);
      assert.deepEqual(named('banner').length, 1);
      assert.deepEqual(errors, []);
      await context.close();
    });

    test('Tab then Enter taps once', async () => {
      const {context, page, errors} = await open(scheme);
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'TapCounter');
      await page.keyboard.press('Enter');
      assert.equal(await page.textContent(counter), 'Pressed 1 time');
      assert.deepEqual(errors, []);
      await context.close();
    });
  });
}

test('a live change of the colour scheme re-styles the page without reloading', async () => {
  const {context, page, errors} = await open('light');
  await page.tap(counter);
  await page.emulateMedia({colorScheme: 'dark'});
  await page.waitForFunction(() =>
    getComputedStyle(document.querySelector('main.page')).backgroundColor === 'rgb(31, 31, 31)');
  assert.equal(await style(page, counter, 'backgroundColor'), palette.IrisHaze);
  assert.equal(await page.textContent(counter), 'Pressed 1 time');  // the same page
  await page.emulateMedia({colorScheme: 'light'});
  await page.waitForFunction(() =>
    getComputedStyle(document.querySelector('main.page')).backgroundColor === 'rgb(255, 255, 255)');
  assert.deepEqual(errors, []);
  await context.close();
});

// axe-core, a judge nobody here wrote, on the page in both appearances, before and after taps.
const axeSource = readFileSync(join(here, 'node_modules/axe-core/axe.min.js'), 'utf8');
for (const scheme of ['light', 'dark']) {
  test(`axe finds no violation (${scheme}), before and after taps`, async () => {
    // The page's content security policy allows its own scripts only; axe comes from the test.
    const context = await browser.newContext({...phone, colorScheme: scheme, bypassCSP: true});
    const page = await context.newPage();
    await page.goto(origin);
    await page.waitForSelector(counter);
    await page.evaluate(axeSource);
    const violations = () => page.evaluate(async () => (await axe.run(document, {
      runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'],
    })).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`));
    assert.deepEqual(await violations(), []);
    for (let i = 0; i < 3; i++) await page.tap(counter);
    assert.equal(await page.textContent(counter), 'Pressed 3 times');
    assert.deepEqual(await violations(), []);
    await context.close();
  });
}

test("text follows the reader's browser font size", async () => {
  const {context, page, errors} = await open('light');
  const size = async () => parseFloat(await style(page, 'h1', 'fontSize'));
  const before = await size();
  await page.evaluate(() => { document.documentElement.style.fontSize = '20px'; });
  assert.equal(await size(), before * 20 / 16);
  await page.setViewportSize({width: 320, height: 640});  // and still reflows at 320 px
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 320));
  assert.deepEqual(errors, []);
  await context.close();
});

test('installable: a manifest with the palette colours and the icons', async () => {
  const {context, page} = await open('light');
  const manifest = await (await page.request.get(`${origin}manifest.webmanifest`)).json();
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.theme_color.toUpperCase(), '#FFFFFF');  // Snow: the light page's bar
  assert.equal(manifest.orientation, undefined);  // the page reflows in landscape too
  assert.equal(manifest.background_color.toUpperCase(), '#FFFFFF');  // Snow
  for (const icon of manifest.icons) {
    const response = await page.request.get(`${origin}${icon.src}`);
    assert.equal(response.status(), 200, icon.src);
  }
  assert.ok(manifest.icons.some((i) => i.purpose === 'maskable' && i.sizes === '512x512'));
  assert.ok(manifest.icons.some((i) => i.sizes === '192x192'));
  await context.close();
});

test('after one visit, the page loads with the network off', async () => {
  const {context, page, errors} = await open('light');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();  // now under the service worker's control
  await page.waitForSelector(counter);
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector(counter);
  await page.tap(counter);
  assert.equal(await page.textContent(counter), 'Pressed 1 time');
  assert.deepEqual(errors, []);
  await context.close();
});

// A new build published while a phone keeps the old one: within two reloads the new page is
// shown and the new version offered; offline still works after.
test('a new version reaches a phone that kept the old one', async () => {
  const copy = mkdtempSync(join(tmpdir(), 'quillharbor-update-'));
  cpSync(site, copy, {recursive: true});
  const {server: own, origin: at} = await serveSite(copy);
  try {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(at);
    await page.waitForSelector(counter);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

    // Published: a changed page, and a service worker with a new version (as a build makes).
    const published = (name, change) => {
      const file = join(copy, name);
      writeFileSync(file, change(readFileSync(file, 'utf8')));
      rmSync(`${file}.br`, {force: true});
      rmSync(`${file}.gz`, {force: true});
    };
    published('index.html', (text) => text.replace('<title>', '<meta name="build" content="2">\n  <title>'));
    published('sw.js', (text) => text.replace(/quillharbor-[0-9a-f]+/, 'quillharbor-0000000000000002'));

    let shown = false;
    let offered = false;
    for (let reload = 0; reload < 2 && !(shown && offered); reload++) {
      await page.reload();
      await page.waitForSelector(counter);
      shown = await page.evaluate(() => document.querySelector('meta[name=build]') !== null);
      offered = await page.waitForSelector('#update:not([hidden])', {timeout: 5000})
        .then(() => true, () => false);
    }
    assert.ok(shown, 'the new page is shown');
    assert.ok(offered, 'the new version is offered');
    assert.match(await page.textContent('#update'), /A new version is ready\.\s*Reload/);
    const box = await page.locator('#update button').boundingBox();
    assert.ok(box && box.y + box.height <= phone.viewport.height && box.height >= 44);

    await page.click('#update button');
    await page.waitForSelector(counter);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector(counter);
    assert.ok(await page.evaluate(() => document.querySelector('meta[name=build]') !== null));
    assert.deepEqual(errors, []);
    await context.close();
  } finally {
    own.kill();
    rmSync(copy, {recursive: true, force: true});
  }
});

test('the site goes compressed, and a reload downloads nothing it holds', async () => {
  const context = await browser.newContext({...phone, serviceWorkers: 'block'});
  const page = await context.newPage();
  const wasm = [];
  const waiting = [];
  // Settled once the module's request has finished `count` times (the page fetches it only
  // after its first frame, so the counter being there says nothing of it).
  const recorded = (count) => new Promise((done) => waiting.push({count, done}));
  const firstVisit = recorded(1), reload = recorded(2);
  page.on('requestfinished', async (request) => {
    if (!request.url().endsWith('quillharbor.wasm')) return;
    const response = await request.response();
    wasm.push({encoding: (await response.allHeaders())['content-encoding'],
               body: (await request.sizes()).responseBodySize});
    for (const w of waiting) if (wasm.length >= w.count) w.done();
  });
  await page.goto(origin);
  await firstVisit;
  await page.reload();
  await reload;
  const size = readFileSync(join(site, 'quillharbor.wasm')).length;
  assert.equal(wasm[0].encoding, 'br');
  assert.ok(wasm[0].body < size / 3, `${wasm[0].body} of ${size}`);
  assert.equal(wasm.at(-1).body, 0, 'revalidated, not downloaded again');
  await context.close();
});

test('the same text announced twice reaches the live region twice', async () => {
  const {context, page, errors} = await open('light');
  const spoken = await page.evaluate(async () => {
    const region = document.querySelector('#announcer');
    const heard = [];
    let next = () => {};
    new MutationObserver(() => {
      if (region.textContent) {
        heard.push(region.textContent);
        next();
      }
    }).observe(region, {childList: true, characterData: true, subtree: true});
    const heardAgain = () => new Promise((done) => { next = done; });
    // As two taps would: the second once the first has been heard.
    let once = heardAgain();
    Module.qhAnnounce('Counted again');
    await once;
    once = heardAgain();
    Module.qhAnnounce('Counted again');
    await once;
    return heard;
  });
  assert.deepEqual(spoken, ['Counted again', 'Counted again']);
  assert.deepEqual(errors, []);
  await context.close();
});

// The first frame is HTML rendered at build time: the page reads and taps before its module is
// ready, no tap made meanwhile is lost, and the module takes it over without moving anything.
test('the page is there before its module, which takes it over in place', async () => {
  const context = await browser.newContext({...phone, colorScheme: 'dark'});
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  let release;
  const held = new Promise((resolveHeld) => { release = resolveHeld; });
  // Frames the page has rendered, counted from its start.
  await page.addInitScript(() => {
    window.framesRendered = 0;
    const count = () => { window.framesRendered += 1; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  let framesBeforeAsked = null;
  await page.route('**/quillharbor.js', async (route) => {
    framesBeforeAsked = await page.evaluate(() => window.framesRendered);
    await held;
    await route.continue();
  });
  await page.goto(origin, {waitUntil: 'domcontentloaded'});
  await page.evaluate(() => document.fonts.ready);
  await page.evaluate(() => {
    window.shifts = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.shifts += entry.value;
    }).observe({type: 'layout-shift', buffered: true});
  });
  const cdp = await context.newCDPSession(page);
  const names = async () => (await cdp.send('Accessibility.getFullAXTree')).nodes
    .filter((n) => !n.ignored && n.name?.value).map((n) => n.name.value);
  assert.ok((await names()).includes('Welcome to Quillharbor'), (await names()).join(' | '));
  assert.ok(!(await names()).some((name) => /Loading/.test(name)));
  // In the dark scheme from the first paint: no light frame first.
  assert.equal(await style(page, 'main.page', 'backgroundColor'), palette.Soot);
  const before = await page.locator(counter).boundingBox();
  // The text the page was painted with stays the same text: written again, it would be painted
  // again, and the browser would count the page as painted only then.
  const texts = 'header .title, h1, h2';
  await page.evaluate((selector) => {
    window.firstTexts = [...document.querySelectorAll(selector)].map((node) => node.firstChild);
  }, texts);
  await page.tap(counter);
  await page.tap(counter);
  release();
  await page.waitForFunction((selector) =>
    document.querySelector(selector).textContent === 'Pressed 2 times', counter);
  assert.ok(framesBeforeAsked >= 1, 'the module was asked for before the first frame');
  assert.ok(await page.evaluate((selector) => [...document.querySelectorAll(selector)]
    .every((node, i) => node.firstChild === window.firstTexts[i]), texts));
  assert.deepEqual(await page.locator(counter).boundingBox(), before);
  assert.equal(await page.evaluate(() => window.shifts), 0);
  assert.equal(await page.locator('[data-element]').count(), 7 + 1);  // taken over, not doubled
  assert.deepEqual(errors, []);
  await context.close();
});

// Each failure a person can meet while the page starts: said at the top of the screen in words
// they can act on, with a way to reload, the engine's words folded away, and no uncaught error.
describe('a page that cannot start says why, in view', () => {
  const wasm = () => readFileSync(join(site, 'quillharbor.wasm'));
  const cases = [
    ["the module's code is missing", '**/quillharbor.js', (route) => route.fulfill({status: 404})],
    ['the WebAssembly is missing', '**/quillharbor.wasm', (route) => route.fulfill({status: 404})],
    ['the WebAssembly is cut short', '**/quillharbor.wasm', (route) => route.fulfill({
      status: 200, contentType: 'application/wasm', body: wasm().subarray(0, 40000)})],
    ['the connection drops', '**/quillharbor.js', (route) => route.abort()],
  ];
  for (const [what, pattern, answer] of cases) {
    test(what, async () => {
      const context = await browser.newContext(phone);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.route(pattern, answer);
      await page.goto(origin);
      await page.waitForSelector('#status:not([hidden])');
      const box = await page.locator('#status .status-what').boundingBox();
      assert.ok(box && box.y >= 0 && box.y + box.height <= phone.viewport.height, JSON.stringify(box));
      assert.equal(await page.textContent('#status .status-what'), 'Quillharbor could not load.');
      assert.match(await page.textContent('#status'), /Check your connection, then reload the page/);
      assert.ok(await page.isVisible('#status button.status-reload'));
      assert.equal(await page.isVisible('#status details p'), false);  // folded away
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  test('the running page meets an error it cannot go on from', async () => {
    const {context, page, errors} = await open('light');
    await page.evaluate(() => Module.qhShowFailure('no resource with key \'Iris\''));
    const box = await page.locator('#status .status-what').boundingBox();
    assert.ok(box && box.y + box.height <= phone.viewport.height, JSON.stringify(box));
    assert.equal(await page.textContent('#status .status-what'),
                 'Quillharbor stopped because of an error.');
    await page.click('#status summary');
    assert.match(await page.textContent('#status details p'), /no resource with key 'Iris'/);
    assert.deepEqual(errors.filter((e) => !/quillharbor:/.test(e)), []);
    await context.close();
  });

  test('JavaScript is off', async () => {
    const context = await browser.newContext({...phone, javaScriptEnabled: false});
    const page = await context.newPage();
    await page.goto(origin);
    const message = page.locator('noscript .status-what');
    assert.equal(await message.textContent(), 'Quillharbor needs JavaScript.');
    const box = await message.boundingBox();
    assert.ok(box && box.y + box.height <= phone.viewport.height, JSON.stringify(box));
    assert.match(await page.textContent('body noscript'), /Turn JavaScript on for this site/);
    assert.equal(await page.isVisible('.loading'), false);
    await context.close();
  });
});
