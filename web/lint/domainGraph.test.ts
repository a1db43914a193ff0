// @vitest-environment node
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { domainCycles, domainEdges } from './domainGraph';

// a → b → c → a (the last one a lazy import of a's port), and d leaning on b from outside the cycle.
const FIXTURE = join(import.meta.dirname, 'fixtures', 'domainCycle');
const WEB = join(import.meta.dirname, '..');

const graph = (edges: Record<string, string[]>) =>
  new Map(Object.entries(edges).map(([from, to]) => [from, new Set(to)]));

describe('domain graph', () => {
  it('reads the edges between domains, whatever the import form, and none into core', () => {
    expect(domainEdges(FIXTURE)).toEqual(graph({ a: ['b'], b: ['c'], c: ['a'], d: ['b'] }));
  });

  it('finds the cycle of the fixture and leaves the domain outside it', () => {
    expect(domainCycles(domainEdges(FIXTURE))).toEqual([['a', 'b', 'c']]);
  });

  // Lint follows single files: this is what keeps each domain above the ones it imports.
  it('finds no cycle between the domains of the app, tests and testing entries included', () => {
    const edges = domainEdges(WEB);
    expect(edges.size).toBeGreaterThan(1);
    expect(domainCycles(edges)).toEqual([]);
  });

  it.each<{ edges: Record<string, string[]>; cycles: string[][] }>([
    { edges: { a: ['b'], b: [], c: ['a', 'b'] }, cycles: [] },
    { edges: { a: ['b'], b: ['a'], c: ['d'], d: ['c'], e: ['a', 'c'] }, cycles: [['a', 'b'], ['c', 'd']] },
    { edges: { a: ['b'], b: ['c'], c: ['b', 'd'], d: ['a'] }, cycles: [['a', 'b', 'c', 'd']] },
  ])('finds $cycles in $edges', ({ edges, cycles }) => {
    expect(domainCycles(graph(edges))).toEqual(cycles);
  });
});
