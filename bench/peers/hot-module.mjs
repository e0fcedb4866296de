// The web bench's control for V8's code cache: a page whose WebAssembly module runs one function
// hot and another once. V8 keeps a module's code in the browser's code cache only once it has
// optimised some of it (about a kilobyte of optimised code, then two seconds with nothing new
// optimised), and Chromium only for a module of 128 KiB or more; this module is made to pass
// both, so that a bench that sees no cache for the web page can show that the cache works on the
// same browser, server and profile, and what it keeps of a function that is not optimised.
import {mkdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const leb = (n) => {
  const out = [];
  do {
    let byte = n & 0x7f;
    n >>>= 7;
    if (n !== 0) byte |= 0x80;
    out.push(byte);
  } while (n !== 0);
  return out;
};
// i32.const takes its value signed: a value of 64 to 127 in one unsigned byte would read as
// negative.
const sleb = (n) => {
  const out = [];
  for (;;) {
    const byte = n & 0x7f;
    n >>= 7;
    if ((n === 0 && (byte & 0x40) === 0) || (n === -1 && (byte & 0x40) !== 0)) {
      out.push(byte);
      return out;
    }
    out.push(byte | 0x80);
  }
};
const section = (id, bytes) => [id, ...leb(bytes.length), ...bytes];
const name = (text) => [...leb(text.length), ...Buffer.from(text)];

// (func $hot (param $n i32) (result i32)): a loop of `steps` multiply-add-xor steps on an
// accumulator, run $n times; large enough that its optimised code passes V8's kilobyte.
function hotModule(steps = 300) {
  const body = [0x01, 0x02, 0x7f, 0x03, 0x40];  // locals $i $acc (i32); loop
  for (let k = 0; k < steps; ++k) {
    // acc = (acc * (31 + k) + i) ^ (k + 1)
    body.push(0x20, 0x02, 0x41, ...sleb(31 + k), 0x6c, 0x20, 0x01, 0x6a, 0x41, ...sleb(k + 1), 0x73,
              0x21, 0x02);
  }
  // i = i + 1; br_if (i < n); end; acc
  body.push(0x20, 0x01, 0x41, 0x01, 0x6a, 0x22, 0x01, 0x20, 0x00, 0x48, 0x0d, 0x00, 0x0b, 0x20,
            0x02, 0x0b);
  // (func $once (param $n i32) (result i32)): n * 3 + 1.
  const once = [0x00, 0x20, 0x00, 0x41, 0x03, 0x6c, 0x41, 0x01, 0x6a, 0x0b];
  const padding = new Array(140_000).fill(0);  // a custom section: over Chromium's 128 KiB
  return Uint8Array.from([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
    ...section(1, [1, 0x60, 1, 0x7f, 1, 0x7f]),    // type (i32) -> i32
    ...section(3, [2, 0, 0]),                      // two functions of it
    ...section(7, [2, ...name('hot'), 0x00, 0, ...name('once'), 0x00, 1]),
    ...section(10, [2, ...leb(body.length), ...body, ...leb(once.length), ...once]),
    ...section(0, [...name('padding'), ...padding]),
  ]);
}

// Writes the control's site into `folder`: its page streams the module, calls one function once
// and the other until V8 optimises it, and marks the body `data-done` when they have run.
export function writeHotSite(folder) {
  mkdirSync(folder, {recursive: true});
  writeFileSync(join(folder, 'hot.wasm'), hotModule());
  writeFileSync(join(folder, 'index.html'), `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Code cache control</title></head>
<body><p>A module that runs one function hot and one once.</p>
<script>
WebAssembly.instantiateStreaming(fetch('hot.wasm')).then(({instance}) => {
  let x = instance.exports.once(1);
  for (let i = 0; i < 20; ++i) x ^= instance.exports.hot(1000);
  document.body.dataset.done = String(x);
});
</script></body></html>
`);
}
