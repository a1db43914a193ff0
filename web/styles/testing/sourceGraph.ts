import { existsSync, readFileSync, statSync } from 'node:fs';
import { dirname, resolve } from 'node:path';

const STATIC_IMPORT = /^\s*(?:import|export)\s(?:[^;]*?\sfrom\s+)?'(\.[^']+)'/gm;
const DYNAMIC_IMPORT = /import\(\s*'(\.[^']+)'\s*\)/g;

/** The file a relative specifier names: as written, or a module without its extension. */
export function moduleFile(path: string): string | null {
  const candidates = [path, `${path}.ts`, `${path}.tsx`, `${path}/index.ts`, `${path}/index.tsx`];
  return candidates.find((candidate) => existsSync(candidate) && statSync(candidate).isFile()) ?? null;
}

function targets(file: string, pattern: RegExp): string[] {
  const found: string[] = [];
  for (const [, specifier] of readFileSync(file, 'utf8').matchAll(pattern)) {
    const target = moduleFile(resolve(dirname(file), specifier));
    if (target) found.push(target);
  }
  return found;
}

const staticImportsOf = new Map<string, string[]>();

/** What a module imports statically (style sheets included); dynamic imports are other chunks. */
export function staticImports(file: string): string[] {
  let found = staticImportsOf.get(file);
  if (!found) {
    found = targets(file, STATIC_IMPORT);
    staticImportsOf.set(file, found);
  }
  return found;
}

/** The modules a module loads as chunks of their own. */
export const dynamicImports = (file: string): string[] => targets(file, DYNAMIC_IMPORT);

/** Every module the entries reach through static imports, without walking past a module `stop` accepts. */
export function staticallyReached(entries: string[], stop: (file: string) => boolean = () => false): Set<string> {
  const seen = new Set<string>();
  const visit = (file: string) => {
    if (seen.has(file) || stop(file)) return;
    seen.add(file);
    if (/\.tsx?$/.test(file)) staticImports(file).forEach(visit);
  };
  entries.forEach(visit);
  return seen;
}
