// What the browser tests share: a site served by scripts/serve-site.mjs on a free port, Debian's
// Chromium driven by playwright-core, and the mark a page gets when its module takes it over.
import {spawn} from 'node:child_process';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));

// Serves `site`; resolves to the server and its origin once it says where it listens.
export async function serveSite(site) {
  const server = spawn(process.execPath, [join(here, '../../scripts/serve-site.mjs'), site, '0'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  const origin = await new Promise((resolveOrigin, reject) => {
    server.stdout.on('data', (chunk) => {
      const match = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(chunk));
      if (match) resolveOrigin(match[0]);
    });
    server.on('exit', () => reject(new Error('the site server ended')));
  });
  return {server, origin};
}

export function launchChromium(extraArgs = []) {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           ...extraArgs],
  });
}

// Marks the page once the module has taken it over (when it replays the taps made before):
// until then the page is its first frame. Given to page.addInitScript.
export function markTakeOver() {
  let replay = null;
  Object.defineProperty(window, 'qhReplayEarlyTaps', {
    set(f) { replay = f; },
    get() { return () => { window.qhTookOver = true; if (replay) replay(); }; },
  });
}
