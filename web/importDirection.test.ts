// @vitest-environment node
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

// Imports flow one way: shell → features → core, and a domain reaches another only through its
// index.ts. Lint checks ordinary imports (eslint.config.js); this test checks the forms lint cannot
// read: vi.mock()-style paths, import.meta.glob patterns, template import() and typeof import().
const WEB = dirname(fileURLToPath(import.meta.url));
const LAYERS = ['core', 'features', 'shell'];

/** Every source file of a layer; a layer folder that is missing is an error, not an empty list. */
function sources(dir: string): string[] {
  return readdirSync(join(WEB, dir), { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile() && /\.(ts|tsx)$/.test(entry.name))
    .map((entry) => relative(WEB, join(entry.parentPath, entry.name)));
}

/** Where a path lands, as "layer" or "features/<domain>"; null outside the layers. */
function area(path: string): string | null {
  const parts = path.split(sep);
  if (!LAYERS.includes(parts[0])) return null;
  return parts[0] === 'features' && parts.length >= 2 ? `features/${parts[1]}` : parts[0];
}

interface Specifier {
  text: string;
  /** A template with interpolation or a glob: only its fixed beginning is known. */
  pattern: boolean;
}

const STRING = /(['"`])((?:(?!\1).)+)\1/gs;
const FORMS = [
  /(?:^|[^\w.$])import\s*\(\s*(`[^`]+`)/g,
  /\btypeof\s+import\s*\(\s*(['"`][^'"`]+['"`])/g,
  /\bvi\s*\.\s*(?:mock|doMock|unmock|doUnmock|importActual|importMock)\s*(?:<[^>]*>)?\(\s*(['"`][^'"`]+['"`])/g,
  /\bimport\.meta\.glob(?:Eager)?\s*(?:<[^>]*>)?\(\s*(\[[^\]]*\]|['"`][^'"`]+['"`])/g,
];

function specifiers(text: string): Specifier[] {
  return FORMS.flatMap((form) => [...text.matchAll(form)]).flatMap((match) =>
    [...match[1].matchAll(STRING)].map(([, , value]) => {
      const cut = value.search(/\$\{|[*?{[]/);
      return cut < 0 ? { text: value, pattern: false } : { text: value.slice(0, cut), pattern: true };
    }),
  );
}

/** A domain's port: its index.ts, named with or without the file. */
function isPort(path: string, pattern: boolean): boolean {
  const [, , ...rest] = path.split(sep);
  return !pattern && (rest.length === 0 || (rest.length === 1 && /^index(\.ts)?$/.test(rest[0])));
}

function importViolations(file: string, text: string): string[] {
  const from = area(file)!;
  return specifiers(text)
    .filter(({ text: specifier }) => specifier.startsWith('.'))
    .flatMap(({ text: specifier, pattern }) => {
      const target = relative(WEB, resolve(WEB, dirname(file), specifier));
      const to = area(target);
      if (to === null || to === from) return [];
      const allowed =
        (from === 'shell' && (to === 'core' || to === 'features' || to.startsWith('features/'))) ||
        (from.startsWith('features/') && (to === 'core' || (to.startsWith('features/') && isPort(target, pattern))));
      return allowed ? [] : [`${file} imports ${specifier} (${from} → ${to})`];
    });
}

describe('import direction', () => {
  it.each(LAYERS)('the %s folder holds sources', (layer) => {
    expect(sources(layer).length).toBeGreaterThan(0);
  });

  it('refuses a layer folder that is missing', () => {
    expect(() => sources('nowhere')).toThrow();
  });

  it('holds for every source file', () => {
    const files = LAYERS.flatMap(sources);
    expect(files.flatMap((file) => importViolations(file, readFileSync(join(WEB, file), 'utf8')))).toEqual([]);
  });

  it.each<{ file: string; text: string; violations: number }>([
    { file: 'core/api/a.test.ts', text: "vi.mock('../../features/inventory/api/ProductsApi', () => ({}));", violations: 1 },
    { file: 'core/api/a.ts', text: 'const m = import(`../../shell/${name}`);', violations: 1 },
    { file: 'core/api/a.ts', text: "const pages = import.meta.glob('../../shell/**/*.tsx');", violations: 1 },
    { file: 'core/api/a.ts', text: "const pages = import.meta.glob(['./*.ts', '../../features/*/routes.ts']);", violations: 1 },
    { file: 'core/api/a.ts', text: "type Module = typeof import('../../features/inventory/index');", violations: 1 },
    { file: 'features/invoices/api/a.test.ts', text: "vi.mock('../../inventory/api/LocalProducts');", violations: 1 },
    { file: 'features/invoices/api/a.test.ts', text: "vi.mock('../../inventory/index');\nvi.doMock(\"../../inventory\");", violations: 0 },
    {
      file: 'features/invoices/api/a.test.ts',
      text: "vi.importActual<typeof import('../../inventory/api/LocalProducts')>('../../inventory/api/LocalProducts');",
      violations: 2,
    },
    {
      file: 'features/invoices/api/a.test.ts',
      text: "vi.importActual<typeof import('../../inventory/index')>('../../inventory/index');",
      violations: 0,
    },
    { file: 'features/invoices/api/a.test.ts', text: "vi.mock('../../../shell/routes');", violations: 1 },
    { file: 'features/invoices/api/a.ts', text: 'const m = import(`../../inventory/labels/${name}`);', violations: 1 },
    { file: 'features/invoices/api/a.ts', text: 'const m = import(`../../inventory/index`);', violations: 0 },
    { file: 'features/invoices/api/a.ts', text: "const all = import.meta.glob('../../inventory/model/*.ts');", violations: 1 },
    { file: 'features/invoices/api/a.ts', text: "const all = import.meta.glob('../../inventory/*.ts');", violations: 1 },
    { file: 'features/inventory/api/a.ts', text: "const m = import(`./pieces/${name}`);\nvi.mock('../model/Product');", violations: 0 },
    { file: 'shell/App.tsx', text: "const sections = import.meta.glob('../features/*/routes.tsx');", violations: 0 },
    { file: 'shell/App.test.tsx', text: "vi.mock('../features/inventory/api/ProductsApi');", violations: 0 },
    // Ordinary imports are lint's to check.
    {
      file: 'features/invoices/api/a.ts',
      text: "import { ProductsApi } from '../../inventory/api/ProductsApi';\nconst m = import('../../inventory/api/ProductsApi');",
      violations: 0,
    },
  ])('$file with "$text" has $violations violation(s)', ({ file, text, violations }) => {
    expect(importViolations(file, text)).toHaveLength(violations);
  });
});
