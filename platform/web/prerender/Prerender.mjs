// Renders the page's first frame at build time, from the same application code: runs the web
// module under node (prerender.js, over the document of document.js) once per colour scheme,
// checks that both give the same page, and writes the site's index.html from its template with
// the page in place of the placeholder and the styles of both schemes in its head (the dark
// ones under a prefers-color-scheme media query, so that neither scheme flashes the other).
// The module takes the nodes over when it is ready. The site's own style sheet and the start
// script go into the page too: nothing but the page itself stands between the browser and the
// first paint, and no request for a script competes with the page's pictures.
//
//   node Prerender.mjs PRERENDER_JS TEMPLATE_HTML STYLE_CSS START_JS OUTPUT_HTML
import {execFileSync} from 'node:child_process';
import {readFileSync, renameSync, writeFileSync} from 'node:fs';

const [module, template, styleSheet, startScript, output] = process.argv.slice(2);
const render = (scheme) => JSON.parse(execFileSync(process.execPath, [module], {
  env: {...process.env, QH_SCHEME: scheme}, maxBuffer: 16 << 20, encoding: 'utf8'}));
const light = render('light');
const dark = render('dark');
if (light.html !== dark.html || light.styles.length !== dark.styles.length) {
  throw new Error('the light and the dark page differ in more than their styles');
}

const rule = (key, declarations) =>
  `[data-p="${key}"]{${declarations.map(([name, value]) => `${name}:${value}`).join(';')}}`;
const lightRules = light.styles.map(([key, declarations]) => rule(key, declarations));
const darkRules = [];
dark.styles.forEach(([key, declarations], i) => {
  const before = new Map(light.styles[i][1]);
  const changed = declarations.filter(([name, value]) => before.get(name) !== value);
  if (changed.length > 0) darkRules.push(rule(key, changed));
});
const css = [light.head, ...lightRules,
             `@media (prefers-color-scheme: dark){${darkRules.join('')}}`].join('\n');

let page = readFileSync(template, 'utf8');
const placeholder = /<div id="app"[^>]*>[\s\S]*?<\/div>/;
if (!placeholder.test(page) || !page.includes('</head>')) {
  throw new Error(`${template} has no placeholder to render into`);
}
page = page.replace(placeholder, () =>
  `<div id="app" class="app" data-prerendered>${light.html}</div>`);
const link = '<link rel="stylesheet" href="style.css">';
if (!page.includes(link)) throw new Error(`${template} does not link style.css`);
page = page.replace(link, () => `<style>\n${readFileSync(styleSheet, 'utf8').trim()}\n  </style>`);
const script = '<script src="start.js"></script>';
const start = readFileSync(startScript, 'utf8').trim();
if (!page.includes(script)) throw new Error(`${template} does not load start.js`);
if (/<\/script/i.test(start)) throw new Error(`${startScript} would end its own element`);
page = page.replace(script, () => `<script>\n${start}\n  </script>`);
page = page.replace('</head>', () => `  <style id="first-frame">\n${css}\n  </style>\n</head>`);
writeFileSync(`${output}.part`, page);
renameSync(`${output}.part`, output);
