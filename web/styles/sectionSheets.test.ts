// @vitest-environment node
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { dynamicImports, staticImports, staticallyReached } from './testing/sourceGraph';

// A section's sheet comes with the code that uses it (its chunk's CSS), after the shared sheets of screens.css and in
// whatever order the sections were opened. So its rules may only style its own classes, no class of one section
// sheet may appear in another's rules (their order would decide), and every component using its classes must be
// reachable only through a module that imports it.
const WEB = dirname(dirname(fileURLToPath(import.meta.url)));
const STYLES = join(WEB, 'styles');

/** Each section sheet and the class prefixes it owns; a sheet grown into a folder of per-component sheets is that folder's entry. */
const SECTION_SHEETS: Record<string, string[]> = {
  'inventory.css': ['inventory-', 'product-thumb', 'transit-count'],
  'inventoryDetail.css': ['inventory-', 'serial-label', 'product-image-viewer'],
  'productDrawer.css': ['product-'],
  'scanner.css': ['scan-', 'camera-', 'reader-', 'receive-units'],
  'invoices/invoices.css': ['inv-', 'invoices-', 'invoice-insight', 'reminder-review'],
  'invoiceForm.css': ['new-invoice', 'invoice-'],
  'waivers.css': ['wvr-'],
  'accounting.css': ['acc-'],
  'customers.css': ['cus-'],
  'audit.css': ['audit-'],
  'returns.css': ['ret-'],
  'representatives.css': ['rep-'],
  'transit.css': ['transit-'],
  'dashboard.css': ['dash-', 'count--zero'],
  'admin/admin.css': ['adm-', 'admin-module'],
  'statistics.css': ['stats-', 'risk-badge'],
  'assistant.css': ['assistant-'],
};

const importedSheets = (sheet: string) =>
  [...readFileSync(join(STYLES, sheet), 'utf8').matchAll(/^@import "\.\/([\w.]+)"/gm)].map(([, name]) => name);

/** Folders that are apps of their own, outside the suite's sections. */
const APP_FOLDERS = ['commerce', 'crm'];

/** A folder's entry sheet, named after it: the one its screen imports. */
const folderEntry = (folder: string) => `${folder}/${folder}.css`;

/** A sheet's text with the sheets of its own folder that it imports in their place. */
function sheetText(sheet: string): string {
  return readFileSync(join(STYLES, sheet), 'utf8').replace(/^@import "\.\/([\w.]+)";$/gm, (_line, name: string) => sheetText(join(dirname(sheet), name)));
}

/** Splits at the commas outside parentheses. */
function splitList(list: string): string[] {
  const parts: string[] = [];
  let depth = 0;
  let start = 0;
  [...list].forEach((char, index) => {
    if (char === '(') depth += 1;
    else if (char === ')') depth -= 1;
    else if (char === ',' && depth === 0) {
      parts.push(list.slice(start, index));
      start = index + 1;
    }
  });
  return [...parts, list.slice(start)].map((part) => part.trim()).filter(Boolean);
}

/** The selectors of a sheet's rules, inside conditional at-rules too; keyframe steps are not selectors. */
function selectorsOf(sheet: string): string[] {
  const text = sheetText(sheet).replace(/\/\*[\s\S]*?\*\//g, '');
  const selectors: string[] = [];
  let position = 0;
  const block = (from: number): number => {
    let depth = 1;
    let index = from;
    while (depth > 0) {
      if (text[index] === '{') depth += 1;
      if (text[index] === '}') depth -= 1;
      index += 1;
    }
    return index;
  };
  const walk = (end: number) => {
    while (position < end) {
      const open = text.indexOf('{', position);
      const close = text.indexOf('}', position);
      if (open === -1 || open > end || (close !== -1 && close < open)) return;
      const prelude = text.slice(position, open).replace(/^[^{}]*;/, '').trim();
      const after = block(open + 1);
      if (/^@(media|supports|container|layer)\b/.test(prelude)) {
        position = open + 1;
        walk(after - 1);
      } else if (!prelude.startsWith('@')) selectors.push(...splitList(prelude));
      position = after;
    }
  };
  walk(text.length);
  return selectors;
}

/** The classes a selector styles by, leaving out those of a `:has()` condition. */
const classesOf = (selector: string) => [...selector.replace(/:has\((?:[^()]|\([^()]*\))*\)/g, '').matchAll(/\.([a-zA-Z][\w-]*)/g)].map(([, name]) => name);

/** The root every suite rule hangs from: no section's own. */
const MODULE_ROOT = 'inventory-module';
const owns = (sheet: string, name: string) => name !== MODULE_ROOT && SECTION_SHEETS[sheet].some((prefix) => name.startsWith(prefix));

const SHARED_SHEETS = importedSheets('screens.css');
const sharedClasses = new Set(SHARED_SHEETS.flatMap((sheet) => selectorsOf(sheet).flatMap(classesOf)));

/** The classes a sheet defines: those of its selectors that carry one of its prefixes and no shared sheet styles. */
const definedClasses = (sheet: string) =>
  new Set(selectorsOf(sheet).flatMap(classesOf).filter((name) => owns(sheet, name) && !sharedClasses.has(name)));

function sourceFiles(folder: string): string[] {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) return entry.name === 'node_modules' ? [] : sourceFiles(path);
    return /\.tsx?$/.test(entry.name) && !/\.(test|integration|benchmark)\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

const SOURCES = ['core', 'shell', 'features', 'e2e'].flatMap((folder) => sourceFiles(join(WEB, folder)));

/** The class names the string parts of a component's class attributes hold. */
function classAttributeNames(file: string): Set<string> {
  const text = readFileSync(file, 'utf8');
  const names = new Set<string>();
  for (const [, value] of text.matchAll(/[cC]lassName=(\{(?:[^{}]|\{[^{}]*\})*\}|"[^"]*")/g)) {
    for (const [, literal] of value.matchAll(/["'`]([^"'`]*)["'`]/g)) {
      for (const name of literal.replace(/\$\{[^}]*\}\S*/g, ' ').split(/\s+/)) if (name) names.add(name);
    }
  }
  return names;
}

const CLASS_NAMES = new Map(SOURCES.map((file) => [file, classAttributeNames(file)]));

/** Where modules start: the entries and every module loaded as a chunk of its own. */
function chunkRoots(): string[] {
  const entries = SOURCES.filter((file) => /(^|\/)main\.tsx$/.test(file));
  return [...new Set([...entries, ...SOURCES.flatMap(dynamicImports)])];
}

describe('the section sheets', () => {
  it('are every sheet that neither the first screen nor screens.css loads', () => {
    const loadedUpFront = new Set(['index.css', 'screens.css', ...importedSheets('index.css'), ...SHARED_SHEETS]);
    const entries = readdirSync(STYLES, { withFileTypes: true });
    const sheets = [
      ...entries.filter((entry) => entry.isFile() && entry.name.endsWith('.css') && !loadedUpFront.has(entry.name)).map((entry) => entry.name),
      ...entries
        .filter((entry) => entry.isDirectory() && !APP_FOLDERS.includes(entry.name) && existsSync(join(STYLES, folderEntry(entry.name))))
        .map((entry) => folderEntry(entry.name)),
    ];
    expect(sheets.sort()).toEqual(Object.keys(SECTION_SHEETS).sort());
  });

  it('style only their own classes', () => {
    const strays = Object.keys(SECTION_SHEETS).flatMap((sheet) =>
      selectorsOf(sheet).filter((selector) => !classesOf(selector).some((name) => owns(sheet, name))).map((selector) => `${sheet}: ${selector}`),
    );
    expect(strays).toEqual([]);
  });

  it('never name a class that another section sheet defines', () => {
    const sheets = Object.keys(SECTION_SHEETS);
    const shared = sheets.flatMap((sheet) => {
      const own = definedClasses(sheet);
      return sheets
        .filter((other) => other !== sheet)
        .flatMap((other) => [...new Set(selectorsOf(other).flatMap(classesOf))].filter((name) => own.has(name)).map((name) => `${name}: ${sheet} and ${other}`));
    });
    expect(shared).toEqual([]);
  });

  it('load with every component that uses their classes', () => {
    const roots = chunkRoots();
    const unstyled = Object.keys(SECTION_SHEETS).flatMap((sheet) => {
      const defined = definedClasses(sheet);
      const importsSheet = (file: string) => /\.tsx?$/.test(file) && staticImports(file).includes(join(STYLES, sheet));
      const users = SOURCES.filter((file) => [...(CLASS_NAMES.get(file) ?? [])].some((name) => defined.has(name)));
      const reachedWithout = staticallyReached(roots, importsSheet);
      return users.filter((file) => reachedWithout.has(file)).map((file) => `${relative(WEB, file)} without ${sheet}`);
    });
    expect(unstyled).toEqual([]);
  });
});
