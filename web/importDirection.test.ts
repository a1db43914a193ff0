// @vitest-environment node
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

// Imports flow one way: shell → features → core, and no feature reaches into another.
const WEB = dirname(fileURLToPath(import.meta.url));
const LAYERS = ['core', 'features', 'shell'];

function sources(dir: string): string[] {
  let entries;
  try {
    entries = readdirSync(join(WEB, dir), { withFileTypes: true, recursive: true });
  } catch {
    return [];
  }
  return entries
    .filter((entry) => entry.isFile() && /\.(ts|tsx)$/.test(entry.name))
    .map((entry) => relative(WEB, join(entry.parentPath, entry.name)));
}

/** Where a relative import lands, as "layer" or "features/<domain>"; null for packages. */
function area(path: string): string | null {
  const parts = path.split(sep);
  if (!LAYERS.includes(parts[0])) return null;
  return parts[0] === 'features' && parts.length > 2 ? `features/${parts[1]}` : parts[0];
}

function importViolations(file: string, text: string): string[] {
  const from = area(file)!;
  const specifiers = [...text.matchAll(/(?:import|export)[^'"]*?from\s*['"]([^'"]+)['"]|import\(\s*['"]([^'"]+)['"]\s*\)/g)].map(
    (m) => m[1] ?? m[2],
  );
  return specifiers
    .filter((specifier) => specifier.startsWith('.'))
    .flatMap((specifier) => {
      const to = area(relative(WEB, resolve(WEB, dirname(file), specifier)));
      if (to === null || to === from) return [];
      const allowed =
        (from === 'shell' && (to === 'core' || to.startsWith('features/'))) || (from.startsWith('features/') && to === 'core');
      return allowed ? [] : [`${file} imports ${specifier} (${from} → ${to})`];
    });
}

describe('import direction', () => {
  it('holds for every source file', () => {
    const files = LAYERS.flatMap(sources);
    expect(files.length).toBeGreaterThan(0);
    expect(files.flatMap((file) => importViolations(file, readFileSync(join(WEB, file), 'utf8')))).toEqual([]);
  });

  it.each<{ file: string; text: string; violations: number }>([
    { file: 'core/api/a.ts', text: "import { x } from '../../shell/App';", violations: 1 },
    { file: 'core/api/a.ts', text: "const m = import('../../features/inventory/x');", violations: 1 },
    { file: 'features/inventory/api/a.ts', text: "import { y } from '../../invoices/api/b';", violations: 1 },
    { file: 'features/inventory/api/a.ts', text: "export { y } from '../../../shell/routes';", violations: 1 },
    { file: 'features/inventory/api/a.ts', text: "import { y } from '../../../core/api/apiRequest';\nimport { z } from '../hooks/z';", violations: 0 },
    { file: 'shell/App.tsx', text: "import { P } from '../features/inventory/P';\nimport r from 'react';", violations: 0 },
  ])('$file with "$text" has $violations violation(s)', ({ file, text, violations }) => {
    expect(importViolations(file, text)).toHaveLength(violations);
  });
});
