import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { createTypeScriptImportResolver } from 'eslint-import-resolver-typescript';
import importX from 'eslint-plugin-import-x';
import { typescriptParser } from './typescriptParser.js';

const TEST_FILES = ['**/*.test.{ts,tsx}', '**/*.integration.ts', '**/*.benchmark.ts', '**/testing/**/*.{ts,tsx}'];

/**
 * Imports flow shell → features → core, and a domain reaches another only through that domain's
 * index.ts; tests may also use its testing.ts. Zones come from the folders under features/, so a new
 * domain is fenced in by itself.
 */
export function importDirectionConfig(webdir) {
  const domains = readdirSync(join(webdir, 'features'), { withFileTypes: true })
    .filter((entry) => entry.isDirectory())
    .map((entry) => entry.name);
  const domainZones = (except) =>
    domains.map((domain) => ({
      target: domains.filter((other) => other !== domain).map((other) => `./features/${other}`),
      from: `./features/${domain}`,
      except,
      message: `Use what ${domain} shares through features/${domain}/index.ts.`,
    }));
  const restrictedPaths = (except) => [
    'error',
    {
      basePath: webdir,
      zones: [
        ...domainZones(except),
        { target: ['./core', './features'], from: './shell', message: 'Only the shell imports the shell.' },
        { target: './core', from: './features', message: 'Core does not import features.' },
      ],
    },
  ];
  return [
    {
      files: ['**/*.{ts,tsx,mts,cts}'],
      languageOptions: { parser: typescriptParser, sourceType: 'module' },
      plugins: { 'import-x': importX },
      settings: {
        // Without the TypeScript extensions no-cycle would not follow imports into .ts files.
        'import-x/extensions': ['.ts', '.tsx', '.mts', '.cts', '.js', '.mjs', '.cjs'],
        'import-x/resolver-next': [createTypeScriptImportResolver({ project: join(webdir, 'tsconfig.json') })],
      },
      rules: {
        'import-x/no-restricted-paths': restrictedPaths(['./index.ts']),
      },
    },
    // A domain's testing.ts holds builders for other domains' tests, kept out of the app's graph.
    {
      files: TEST_FILES,
      rules: { 'import-x/no-restricted-paths': restrictedPaths(['./index.ts', './testing.ts']) },
    },
    // Cycles are looked for among the domains only: over the whole tree the walk doubles the lint's time.
    // A lazy import() does not take part in module start-up, so it does not close a cycle.
    {
      files: ['features/**/*.{ts,tsx,mts,cts}'],
      rules: { 'import-x/no-cycle': ['error', { ignoreExternal: true, allowUnsafeDynamicCyclicDependency: true }] },
    },
  ];
}
