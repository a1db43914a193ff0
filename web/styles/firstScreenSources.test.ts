// @vitest-environment node
import { readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { staticallyReached } from './testing/sourceGraph';

// The first screen's sheet (index.css) generates utilities only from its @source files; every other screen brings
// screens.css. A component that the sign-in page, or a dialog over it, renders from outside those sources would
// show unstyled until another screen loads the full sheet.
const WEB = dirname(dirname(fileURLToPath(import.meta.url)));
const FIRST_SCREEN = [
  'shell/main.tsx',
  'shell/login/LoginPage.tsx',
  'core/updater/UpdateDialog.tsx',
  'core/auth/SessionExpiredModal.tsx',
  'core/preferences/DisplaySettingsDialog.tsx',
];

/** The components that the given modules reach through static imports (dynamic imports are other chunks). */
function staticComponents(entries: string[]): string[] {
  return [...staticallyReached(entries.map((entry) => join(WEB, entry)))]
    .filter((file) => file.endsWith('.tsx'))
    .map((file) => relative(WEB, file));
}

/** The @source entries of a sheet, as paths from the web folder. */
function sourcesOf(sheet: string): string[] {
  const text = readFileSync(join(WEB, sheet), 'utf8');
  return [...text.matchAll(/^@source\s+"([^"]+)";/gm)].map(([, path]) => relative(WEB, resolve(join(WEB, dirname(sheet)), path)));
}

function covers(source: string, file: string): boolean {
  if (source.endsWith('/*.tsx')) return dirname(file) === dirname(source) && file.endsWith('.tsx');
  if (/\.tsx?$/.test(source)) return file === source;
  return file.startsWith(`${source}/`);
}

describe('the first screen sheet', () => {
  it('generates its utilities from every component the first screen and its dialogs render', () => {
    const sources = sourcesOf('styles/index.css');
    const components = staticComponents(FIRST_SCREEN);
    expect(components).toContain('shell/login/BrandColumn.tsx');
    expect(components.filter((file) => !sources.some((source) => covers(source, file)))).toEqual([]);
  });
});
