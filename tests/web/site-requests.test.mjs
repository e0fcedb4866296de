// How the site's server reads a request (scripts/site-requests.mjs), tried on generated input:
// the file a URL names never lies outside the site, Accept-Encoding is read as browsers and
// proxies write it, and If-None-Match compares entity tags the weak way.
import {posix} from 'node:path';
import {test} from 'node:test';
import assert from 'node:assert/strict';

import fc from 'fast-check';

import {chosenEncoding, encodingWeights, namesTag, requestedFile} from '../../scripts/site-requests.mjs';

// A few hundred inputs each: the whole file runs in well under a second.
const runs = {numRuns: 500};

// Pieces paths are made of, the tricky ones included.
const pathPiece = fc.oneof(
    fc.constantFrom('/', '.', '..', '%2e', '%2E', '%2f', '%2F', '%5c', '\\', '%00', '%', '%ff', '%c3%a9',
                    '?', '#', '//', ';', '%25', 'index.html', 'a', 'é'),
    fc.string({unit: 'binary', maxLength: 4}));
const anyPath = fc.array(pathPiece, {maxLength: 12}).map((pieces) => '/' + pieces.join(''));

test('the file a URL names is inside the site, or the URL is refused', () => {
  fc.assert(fc.property(fc.oneof(anyPath, fc.string({unit: 'binary'})), (url) => {
    const {file, status} = requestedFile(url);
    if (status !== undefined) {
      assert.ok(status === 400 || status === 404);
      return;
    }
    assert.ok(file.length > 0);
    assert.ok(!file.includes('\0'));
    assert.ok(file.split('/').every((part) => part !== '' && part !== '.' && part !== '..'), file);
    assert.ok(posix.join('/site', file).startsWith('/site/'), file);
  }), runs);
});

test('any name written encoded is the file asked for', () => {
  const name = fc.string({unit: 'binary', minLength: 1, maxLength: 8})
                   .filter((part) => !/[/\0]/.test(part) && part !== '.' && part !== '..');
  fc.assert(fc.property(fc.array(name, {minLength: 1, maxLength: 5}), fc.constantFrom('', '?a=b', '#c'),
                        (names, tail) => {
    const url = '/' + names.map(encodeURIComponent).join('/') + tail;
    assert.deepEqual(requestedFile(url), {file: names.join('/')});
  }), runs);
  for (const [url, expected] of [
    ['/', {file: 'index.html'}], ['/images/', {file: 'images/index.html'}],
    ['/images/.', {file: 'images/index.html'}], ['//images//a.svg', {file: 'images/a.svg'}],
    ['http://example.com/a.js', {file: 'a.js'}], ['/../a.js', {file: 'a.js'}],
    ['/images/..%2f..%2fsecret', {status: 404}], ['/%2e%2e%2fsecret', {status: 404}],
    ['/a%00b', {status: 400}], ['/%', {status: 400}], ['/%ff', {status: 400}], ['*', {status: 400}],
    ['file:///etc/passwd', {status: 400}],
  ]) assert.deepEqual(requestedFile(url), expected, url);
});

// An Accept-Encoding as someone might write it: codings in any case, weights in any of their
// forms or none readable, blanks around the separators.
const blank = fc.constantFrom('', ' ', '  ', '\t');
const coding = fc.constantFrom('br', 'gzip', 'x-gzip', 'deflate', 'zstd', 'identity', '*', 'compress');
const writtenWeight = fc.oneof(
    fc.constant(null),                                                     // no weight
    fc.integer({min: 0, max: 1000}).map((n) => ({q: n / 1000, text: String(n / 1000)})),
    fc.constantFrom({q: 0, text: '0.000'}, {q: 0, text: '0.'}, {q: 1, text: '1.000'},
                    {q: 0.5, text: '.5'}, {q: 1, text: ''}, {q: 1, text: 'x'}, {q: 1, text: '-0'}));
const element = fc.record({coding, weight: writtenWeight, upper: fc.boolean(), before: blank,
                           after: blank, extra: fc.constantFrom('', ';level=1')});
function written({coding, weight, upper, before, after, extra}) {
  const q = weight === null ? '' : `${before};${after}${upper ? 'Q' : 'q'}=${weight.text}`;
  return `${before}${upper ? coding.toUpperCase() : coding}${extra}${q}${after}`;
}

test('Accept-Encoding: the accepted copy weighed most is sent, and only a written 0 refuses', () => {
  const available = fc.subarray(['br', 'gzip']);
  fc.assert(fc.property(fc.array(element, {maxLength: 6}), available, (elements, copies) => {
    const header = elements.map(written).join(',');
    // The weight each coding is given: its first mention, else the first "*".
    const weightOf = (name) => {
      const named = elements.find((e) => (e.coding === 'x-gzip' ? 'gzip' : e.coding) === name);
      const given = named ?? elements.find((e) => e.coding === '*');
      return given === undefined ? 0 : (given.weight?.q ?? 1);
    };
    const chosen = chosenEncoding(header, copies);
    const best = Math.max(0, ...copies.map(weightOf));
    if (best === 0) {
      assert.equal(chosen, null, header);
    } else {
      assert.equal(weightOf(chosen), best, header);
      assert.equal(chosen, copies.find((name) => weightOf(name) === best), header);  // br first on a tie
    }
  }), runs);
  fc.assert(fc.property(fc.string({unit: 'binary'}), (header) => {
    const chosen = chosenEncoding(header, ['br', 'gzip']);
    assert.ok(chosen === null || chosen === 'br' || chosen === 'gzip');
  }), runs);
  for (const [header, expected] of [
    ['gzip;q=', 'gzip'], ['gzip; q=', 'gzip'], ['br;q=0.5, gzip', 'gzip'], ['gzip, br', 'br'],
    ['GZIP;Q=1', 'gzip'], ['x-gzip', 'gzip'], ['*', 'br'], ['*, br;q=0', 'gzip'],
    ['gzip;q=0, *', 'br'], ['', null], [undefined, null], ['br;q=0.000, gzip;q=0', null],
    ['identity', null], [',,,', null], ['br;q=0.0001', 'br'],
  ]) assert.equal(chosenEncoding(header, ['br', 'gzip']), expected, header);
  assert.deepEqual([...encodingWeights('gzip;q=0.5, gzip;q=1')], [['gzip', 0.5]]);
});

// Entity tags as a cache keeps them: any of the characters allowed inside the quotes, commas too.
const opaque = fc.string({unit: fc.constantFrom(...'abcXYZ019-_+/=,;!#~ '), maxLength: 8})
                   .map((text) => `"${text}"`);

test('If-None-Match names a tag weak or strong, in any list, and nothing else', () => {
  fc.assert(fc.property(fc.array(fc.record({tag: opaque, weak: fc.boolean(), before: blank,
                                            after: blank, empty: fc.boolean()}), {maxLength: 5}),
                        opaque, fc.boolean(), (listed, etag, weakEtag) => {
    const header = listed.map(({tag, weak, before, after, empty}) =>
        `${empty ? ',' : ''}${before}${weak ? 'W/' : ''}${tag}${after}`).join(',');
    const expected = listed.some(({tag}) => tag === etag);
    assert.equal(namesTag(header, weakEtag ? `W/${etag}` : etag), expected, `${header} | ${etag}`);
  }), runs);
  fc.assert(fc.property(fc.string({unit: 'binary'}), (header) => {
    assert.equal(typeof namesTag(header, '"a"'), 'boolean');
  }), runs);
  for (const [header, expected] of [
    ['"a"', true], ['W/"a"', true], [' W/"b", W/"a" ', true], ['*', true], ['"a,b", "c"', false],
    ['"b"', false], ['w/"a"', false], ['a', false], ['"a" "b"', false], ['', false],
    [undefined, false], ['"b", *', false],
  ]) assert.equal(namesTag(header, '"a"'), expected, header);
});
