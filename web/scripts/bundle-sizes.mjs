// Prints the Brotli-compressed sizes of a build: what the first screen loads, and each chunk loaded later.
// Usage: node web/scripts/bundle-sizes.mjs [dist directory, default: the repository's dist/]
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, extname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';

const FIRST_SCREEN_JS_BUDGET = 250 * 1024;
const dist = resolve(process.argv[2] ?? join(dirname(fileURLToPath(import.meta.url)), '../../dist'));

const html = readFileSync(join(dist, 'index.html'), 'utf8');
const initial = new Set(
  [...html.matchAll(/<(?:script|link)\b[^>]*?(?:src|href)="\/?([^"]+\.(?:js|css))"/g)].map((match) => match[1]),
);

const files = readdirSync(join(dist, 'assets'), { recursive: true })
  .map((name) => `assets/${name}`)
  .filter((name) => ['.js', '.mjs', '.css'].includes(extname(name)));

const brotli = (name) =>
  brotliCompressSync(readFileSync(join(dist, name)), { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

const rows = files.map((name) => ({ name, raw: readFileSync(join(dist, name)).length, br: brotli(name), first: initial.has(name) }));
const sum = (list) => list.reduce((total, row) => total + row.br, 0);
const firstJs = rows.filter((r) => r.first && !r.name.endsWith('.css'));
const firstCss = rows.filter((r) => r.first && r.name.endsWith('.css'));

console.log(`Build: ${dist}`);
console.log('\nFirst screen (Brotli):');
for (const row of rows.filter((r) => r.first)) console.log(`  ${row.name.padEnd(48)} ${kb(row.br).padStart(10)}  (raw ${kb(row.raw)})`);
console.log(`  JavaScript total ${kb(sum(firstJs))} of ${kb(FIRST_SCREEN_JS_BUDGET)} allowed; CSS total ${kb(sum(firstCss))}`);
console.log('\nLoaded later (Brotli):');
const later = rows.filter((r) => !r.first).sort((a, b) => b.br - a.br);
if (later.length === 0) console.log('  none');
for (const row of later) console.log(`  ${row.name.padEnd(48)} ${kb(row.br).padStart(10)}  (raw ${kb(row.raw)})`);
if (sum(firstJs) > FIRST_SCREEN_JS_BUDGET) {
  console.log('\nThe first screen is over its JavaScript budget.');
  process.exitCode = 1;
}
