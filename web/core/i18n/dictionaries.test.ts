// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { CORE_MESSAGES_EN } from './dictionaries/en/translation';
import { CORE_MESSAGES_ES } from './dictionaries/es/translation';
import { MODULE_DICTIONARIES_EN } from './dictionaries/en/moduleDictionaries';
import { MODULE_DICTIONARIES_ES } from './dictionaries/es/moduleDictionaries';
import { MODULE_NAMESPACES } from './moduleNamespaces';

const MODULE_MESSAGES = { en: MODULE_DICTIONARIES_EN, es: MODULE_DICTIONARIES_ES };

type Tree = { [key: string]: unknown };

/** Every leaf as "dotted.path" → its text (lists joined), so both languages can be compared key by key. */
function leaves(tree: Tree, prefix = ''): Map<string, string> {
  const found = new Map<string, string>();
  for (const [key, value] of Object.entries(tree)) {
    const path = prefix + key;
    if (typeof value === 'string') found.set(path, value);
    else if (Array.isArray(value)) found.set(path, value.join('\n'));
    else if (value !== null && typeof value === 'object') leaves(value as Tree, `${path}.`).forEach((v, k) => found.set(k, v));
    else found.set(path, `<not a text: ${String(value)}>`);
  }
  return found;
}

// Texts that are empty on purpose: Spanish greets a user without a name with the greeting alone.
const EMPTY_BY_DESIGN: Record<string, string[]> = { es: ['launcher.fallbackName'] };

const placeholders = (text: string) => [...text.matchAll(/\{\{\s*(\w+)\s*\}\}/g)].map((m) => m[1]).sort();

/** Differences between two dictionaries: keys on one side only, placeholders that differ, empty or non-text leaves. */
function parityProblems(en: Tree, es: Tree): string[] {
  const a = leaves(en);
  const b = leaves(es);
  const problems: string[] = [];
  for (const key of a.keys()) if (!b.has(key)) problems.push(`missing in es: ${key}`);
  for (const key of b.keys()) if (!a.has(key)) problems.push(`missing in en: ${key}`);
  for (const [key, text] of a) {
    const other = b.get(key);
    if (other !== undefined && placeholders(text).join() !== placeholders(other).join()) problems.push(`placeholders differ: ${key}`);
  }
  for (const [side, map] of [['en', a], ['es', b]] as const) {
    for (const [key, text] of map) {
      const emptyByDesign = text === '' && (EMPTY_BY_DESIGN[side] ?? []).includes(key);
      if ((text.trim() === '' && !emptyByDesign) || text.startsWith('<not a text')) problems.push(`bad text in ${side}: ${key}`);
    }
  }
  return problems;
}

const dictionaries: Array<[string, Tree, Tree]> = [
  ['translation', CORE_MESSAGES_EN, CORE_MESSAGES_ES],
  ...MODULE_NAMESPACES.map((ns): [string, Tree, Tree] => [ns, MODULE_MESSAGES.en[ns], MODULE_MESSAGES.es[ns]]),
];

describe('English and Spanish dictionaries', () => {
  it('hold the same namespaces, in the listed order', () => {
    expect(Object.keys(MODULE_MESSAGES.en)).toEqual([...MODULE_NAMESPACES]);
    expect(Object.keys(MODULE_MESSAGES.es)).toEqual([...MODULE_NAMESPACES]);
  });

  it.each(dictionaries)('namespace %s carries the same keys and placeholders in both languages', (_ns, en, es) => {
    expect(parityProblems(en, es)).toEqual([]);
  });

  it.each<{ title: string; en: Tree; es: Tree; problems: string[] }>([
    { title: 'a key only in English', en: { a: { b: 'B', c: 'C' } }, es: { a: { b: 'Be' } }, problems: ['missing in es: a.c'] },
    { title: 'a key only in Spanish', en: { a: 'A' }, es: { a: 'A', z: 'Z' }, problems: ['missing in en: z'] },
    { title: 'a group against a text', en: { a: { b: 'B' } }, es: { a: 'A' }, problems: ['missing in es: a.b', 'missing in en: a'] },
    { title: 'a dropped placeholder', en: { n: '{{count}} items' }, es: { n: 'artículos' }, problems: ['placeholders differ: n'] },
    { title: 'an empty text', en: { n: 'x' }, es: { n: ' ' }, problems: ['bad text in es: n'] },
    { title: 'a plural form missing', en: { u_one: 'unit', u_other: 'units' }, es: { u_other: 'unidades' }, problems: ['missing in es: u_one'] },
  ])('the parity check reports $title', ({ en, es, problems }) => {
    expect(parityProblems(en, es)).toEqual(problems);
  });

  it.each<[string, string, string]>([
    ['datePicker.placeholder', 'Select date', 'Elegir fecha'],
    ['datePicker.choose', 'Choose date', 'Elegir fecha'],
    ['actions.dismiss', 'Dismiss', 'Cerrar'],
    ['datePicker.clearAction', 'Clear', 'Borrar'],
    ['datePicker.clear', 'Clear date', 'Borrar fecha'],
    ['form.summary_other', 'Check the {{count}} highlighted fields.', 'Revisa los {{count}} campos marcados.'],
  ])('common %s reads "%s" and "%s"', (key, en, es) => {
    expect(leaves(MODULE_MESSAGES.en.common).get(key)).toBe(en);
    expect(leaves(MODULE_MESSAGES.es.common).get(key)).toBe(es);
  });

  it('has the 22 common keys beside the PDF preview’s, and the 21 display-settings keys', () => {
    expect([...leaves(MODULE_MESSAGES.en.common).keys()].filter((k) => !k.startsWith('pdfPreview.'))).toHaveLength(22);
    expect([...leaves(CORE_MESSAGES_EN).keys()].filter((k) => k.startsWith('displaySettings.'))).toHaveLength(21);
  });
});
