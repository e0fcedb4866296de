// Writes, beside each text file of the built site, the file compressed as Brotli (.br) and as
// gzip (.gz), for the server to send to a browser that accepts them. A compressed file is kept
// only when it is smaller. Written whole, then renamed into place.
//
//   node CompressSite.mjs SITE_DIR
import {readdirSync, readFileSync, renameSync, rmSync, writeFileSync} from 'node:fs';
import {extname, join} from 'node:path';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const site = process.argv[2];
const compressible = new Set(['.html', '.js', '.css', '.wasm', '.svg', '.webmanifest', '.json']);
const files = (dir) => readdirSync(dir, {withFileTypes: true}).flatMap((entry) =>
  entry.isDirectory() ? files(join(dir, entry.name)) : [join(dir, entry.name)]);

for (const file of files(site)) {
  if (!compressible.has(extname(file))) continue;
  const bytes = readFileSync(file);
  const forms = {
    '.br': brotliCompressSync(bytes, {params: {[constants.BROTLI_PARAM_QUALITY]: 11,
                                               [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}}),
    '.gz': gzipSync(bytes, {level: 9}),
  };
  for (const [suffix, packed] of Object.entries(forms)) {
    if (packed.length >= bytes.length) {
      rmSync(file + suffix, {force: true});
      continue;
    }
    writeFileSync(file + suffix + '.part', packed);
    renameSync(file + suffix + '.part', file + suffix);
  }
}
