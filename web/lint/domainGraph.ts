import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';

// Lint follows single files, so two domains can lean on each other through their ports without
// any file cycle. This reads the domain-to-domain edges of a tree and finds the cycles among them.

const IMPORT = /(?:\bfrom\s*|\bimport\s*\(\s*|^\s*import\s+)(['"])(\.{1,2}\/[^'"]*)\1/gm;

/** The domain a path under features/ belongs to, else null. */
function domainOf(path: string): string | null {
  const parts = path.split(sep);
  return parts[0] === 'features' && parts.length >= 3 ? parts[1] : null;
}

/** For each domain of `root/features`, the other domains its files import from. */
export function domainEdges(root: string): Map<string, Set<string>> {
  const edges = new Map<string, Set<string>>();
  const files = readdirSync(join(root, 'features'), { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile() && /\.(ts|tsx)$/.test(entry.name))
    .map((entry) => relative(root, join(entry.parentPath, entry.name)));
  for (const file of files) {
    const from = domainOf(file)!;
    if (!edges.has(from)) edges.set(from, new Set());
    for (const [, , specifier] of readFileSync(join(root, file), 'utf8').matchAll(IMPORT)) {
      const to = domainOf(relative(root, resolve(root, dirname(file), specifier)) + sep + '_');
      if (to !== null && to !== from) edges.get(from)!.add(to);
    }
  }
  return edges;
}

/** The groups of two or more domains that reach each other (strongly connected), each sorted. */
export function domainCycles(edges: Map<string, Set<string>>): string[][] {
  const index = new Map<string, number>();
  const low = new Map<string, number>();
  const stack: string[] = [];
  const groups: string[][] = [];
  const visit = (node: string) => {
    index.set(node, index.size);
    low.set(node, index.get(node)!);
    stack.push(node);
    for (const next of edges.get(node) ?? []) {
      if (!index.has(next)) {
        visit(next);
        low.set(node, Math.min(low.get(node)!, low.get(next)!));
      } else if (stack.includes(next)) {
        low.set(node, Math.min(low.get(node)!, index.get(next)!));
      }
    }
    if (low.get(node) === index.get(node)) {
      const group: string[] = [];
      let member: string;
      do {
        member = stack.pop()!;
        group.push(member);
      } while (member !== node);
      if (group.length > 1) groups.push(group.sort());
    }
  };
  for (const node of [...edges.keys()].sort()) if (!index.has(node)) visit(node);
  return groups.sort((a, b) => a[0].localeCompare(b[0]));
}
