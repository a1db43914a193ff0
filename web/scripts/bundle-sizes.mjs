// Prints the Brotli-compressed sizes of a build: the scripts and styles each route loads (the page's entry,
// the route's own chunks, one language's dictionary and everything they import), then every chunk.
// Usage: node web/scripts/bundle-sizes.mjs [dist directory, default: the repository's dist/]
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, extname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';

const SIGN_IN_JS_BUDGET = 130 * 1024;
const dist = resolve(process.argv[2] ?? join(dirname(fileURLToPath(import.meta.url)), '../../dist'));

// Chunks are named after the module they start from; a route loads these of its own.
const ROUTES = [
  { path: '/', screen: 'sign-in', chunks: ['LoginPage'] },
  { path: '/', screen: 'sign-in, with its library', chunks: ['LoginPage', 'cognitoSignIn'] },
  { path: '/dashboard', screen: 'launcher', chunks: ['WorkspaceGate', 'ClassicPageRoute', 'Launcher'] },
  { path: '/onboarding', screen: 'onboarding', chunks: ['OnboardingPage'] },
  { path: '/suite/inventory', screen: 'suite, inventory section', chunks: ['WorkspaceGate', 'InventoryAppRoute', 'moduleDictionaries', 'InventorySection'] },
];
// Each language's dictionaries are chunks of the same name; a text tells them apart.
const LANGUAGE_MARK = { en: 'Welcome back', es: 'Te damos la bienvenida' };

const read = (name) => readFileSync(join(dist, name));
const brotli = (name) => brotliCompressSync(read(name), { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

const html = readFileSync(join(dist, 'index.html'), 'utf8');
const entry = [...html.matchAll(/<(?:script|link)\b[^>]*?(?:src|href)="\/?([^"]+\.(?:js|css))"/g)].map((match) => match[1]);
const files = readdirSync(join(dist, 'assets'), { recursive: true })
  .map((name) => `assets/${name}`)
  .filter((name) => ['.js', '.mjs', '.css'].includes(extname(name)));
const size = new Map(files.map((name) => [name, { raw: read(name).length, br: brotli(name) }]));

/** A chunk and every chunk it imports statically, transitively. */
function closure(start, into = new Set()) {
  if (into.has(start)) return into;
  into.add(start);
  if (!start.endsWith('.js')) return into;
  const code = read(start).toString('utf8');
  for (const match of code.matchAll(/(?:\bfrom|\bimport)\s*["']\.\/([^"']+\.js)["']/g)) closure(`assets/${match[1]}`, into);
  return into;
}

const inLanguage = (name, language) => {
  const code = read(name).toString('utf8');
  return !Object.entries(LANGUAGE_MARK).some(([other, mark]) => other !== language && code.includes(mark));
};
const chunksOf = (prefix, language) =>
  files.filter((name) => name.endsWith('.js') && name.startsWith(`assets/${prefix}-`) && inLanguage(name, language));

function routeFiles(route, language) {
  const all = new Set();
  for (const start of [...entry, ...route.chunks.flatMap((prefix) => chunksOf(prefix, language)), ...chunksOf('translation', language)])
    closure(start, all);
  const sheets = files.filter((name) => name.endsWith('.css') && route.chunks.some((prefix) => name.startsWith(`assets/${prefix}-`)));
  return [...all, ...sheets];
}

const total = (names, kind) =>
  names.filter((name) => (kind === 'css' ? name.endsWith('.css') : !name.endsWith('.css'))).reduce((sum, name) => sum + size.get(name).br, 0);

console.log(`Build: ${dist}\n\nPer route, English (Brotli): scripts, style sheets`);
let signInJs = 0;
for (const route of ROUTES) {
  const names = routeFiles(route, 'en');
  const js = total(names, 'js');
  if (route.screen === 'sign-in') signInJs = js;
  console.log(`  ${route.path.padEnd(18)} ${route.screen.padEnd(26)} ${kb(js).padStart(9)}  ${kb(total(names, 'css')).padStart(8)}`);
}
console.log(`  the sign-in page's scripts: ${kb(signInJs)} of ${kb(SIGN_IN_JS_BUDGET)} allowed`);

console.log('\nEvery chunk (Brotli, raw):');
for (const [name, { raw, br }] of [...size].sort((a, b) => b[1].br - a[1].br)) {
  console.log(`  ${name.padEnd(48)} ${kb(br).padStart(10)}  (raw ${kb(raw)})${entry.includes(name) ? '  entry' : ''}`);
}
if (signInJs > SIGN_IN_JS_BUDGET) {
  console.log('\nThe sign-in page is over its script budget.');
  process.exitCode = 1;
}
