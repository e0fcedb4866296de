// The gallery in Chromium: every part of every sample drawn in the colour the theme resolves
// for it (the rows of tests/gallery/ThemeParts.h, with the colours gallery_theme_colours
// writes), and axe-core's judgement, in light and in dark.
//   QH_GALLERY_SITE=build/web/gallery-site \
//   QH_GALLERY_COLOURS=build/web/tests/gallery/gallery_theme_colours.js \
//   node --test tests/web/gallery.test.mjs
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import assert from 'node:assert/strict';

import {launchChromium, markTakeOver, serveSite} from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.env.QH_GALLERY_SITE ?? join(here, '../../build/web/gallery-site'));
const colours = resolve(process.env.QH_GALLERY_COLOURS ??
                        join(here, '../../build/web/tests/gallery/gallery_theme_colours.js'));
// As tests/gallery/ThemeParts.h says: a fill is exact; ink is read where it covers a pixel
// whole, within this much per channel.
const inkTolerance = 8;
// A phone's width, one device pixel per CSS pixel: the screenshot's pixels are the page's.
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 1, isMobile: true,
               hasTouch: true};

let server;
let origin;
let browser;
let rows;

before(async () => {
  rows = JSON.parse(execFileSync(process.execPath, [colours], {encoding: 'utf8'}));
  ({server, origin} = await serveSite(site));
  browser = await launchChromium(['--force-color-profile=srgb']);
});

after(async () => {
  await browser?.close();
  server?.kill();
});

async function open(colorScheme, extra = {}) {
  const context = await browser.newContext({...phone, colorScheme, ...extra});
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.addInitScript(markTakeOver);
  await page.goto(origin);
  await page.waitForFunction(() => window.qhTookOver === true);
  return {context, page, errors};
}

const hex = ([r, g, b]) => '#' + [r, g, b].map((c) => c.toString(16).padStart(2, '0')).join('').toUpperCase();
const distance = (a, b) => Math.max(...[0, 1, 2].map((i) => Math.abs(a[i] - b[i])));
const channels = (text) => [1, 3, 5].map((i) => parseInt(text.slice(i, i + 2), 16));

// The pixels of a PNG, as RGBA, decoded by a blank page's canvas (the app's page allows no
// such script).
async function decoder(context) {
  const blank = await context.newPage();
  return (png) => blank.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const drawing = canvas.getContext('2d');
    drawing.drawImage(image, 0, 0);
    return Array.from(drawing.getImageData(0, 0, image.width, image.height).data);
  }, png.toString('base64'));
}

// What a part's box shows of its colour: a fill's most common pixel; for ink, the pixel
// nearest the expected colour.
function read(pixels, paint, expected) {
  if (paint === 'ink') {
    let best = null;
    for (let i = 0; i < pixels.length; i += 4) {
      const pixel = pixels.slice(i, i + 3);
      if (best === null || distance(pixel, expected) < distance(best, expected)) best = pixel;
    }
    return best;
  }
  const counts = new Map();
  for (let i = 0; i < pixels.length; i += 4) {
    const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
    counts.set(key, (counts.get(key) ?? 0) + 1);
  }
  const [top] = [...counts.entries()].sort((a, b) => b[1] - a[1])[0];
  return [top >> 16, (top >> 8) & 255, top & 255];
}

for (const scheme of ['light', 'dark']) {
  describe(`in ${scheme}`, () => {
    test('every part is drawn in the colour the theme resolves for it', async () => {
      const {context, page, errors} = await open(scheme);
      const decode = await decoder(context);
      const faults = [];
      for (const row of rows) {
        const name = `${row.id} ${row.property}`;
        const expected = row[scheme];
        if (row[`${scheme}Palette`] && row[`${scheme}Palette`] !== expected) {
          faults.push(`${name}: resolves ${expected}, not the palette's ${row[`${scheme}Palette`]}`);
        }
        const selector = `[data-part~="${row.property}"]`;
        const part = page.locator(`#${row.id}${selector}, #${row.id} ${selector}`).first();
        if (await part.count() === 0) {
          faults.push(`${name}: no node draws this part`);
          continue;
        }
        const pixels = await decode(await part.screenshot({animations: 'disabled'}));
        const drawn = read(pixels, row.paint, channels(expected));
        const tolerance = row.paint === 'ink' ? inkTolerance : 0;
        if (distance(drawn, channels(expected)) > tolerance) {
          faults.push(`${name}: drawn ${hex(drawn)}, the theme's ${expected}`);
        }
      }
      assert.deepEqual(faults, []);
      assert.deepEqual(errors, []);
      await context.close();
    });
  });
}

// axe-core, a judge nobody here wrote, on the gallery in both appearances.
const axeSource = readFileSync(join(here, 'node_modules/axe-core/axe.min.js'), 'utf8');
for (const scheme of ['light', 'dark']) {
  test(`axe finds no violation on the gallery (${scheme})`, async () => {
    // The page's content security policy allows its own scripts only; axe comes from the test.
    const {context, page} = await open(scheme, {bypassCSP: true, deviceScaleFactor: 3});
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () => (await axe.run(document, {
      runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'],
    })).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`));
    assert.deepEqual(violations, []);
    await context.close();
  });
}
