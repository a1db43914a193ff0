/**
 * What a stored list may hold that a screen cannot show, each with whether the readable `good` record survives
 * beside the demo ones: `name` is the field a record cannot go without, `seed` a demo record that the
 * `wrongTypes` spoil.
 */
export function unreadableStoredLists(list: { good: object; name: string; wrongTypes: object; seed: object }): Array<{ what: string; stored: string; keepsGood: boolean }> {
  const { [list.name]: _dropped, ...nameless } = { ...list.good, id: 'X-NAMELESS' } as Record<string, unknown>;
  const brokenSeed = { ...list.seed, ...list.wrongTypes };
  return (
    [
      ['broken JSON', '[{"id": "X-1",', false],
      ['junk entries', JSON.stringify([1, 'text', true, [], {}, { id: 7 }, list.good]), true],
      ['wrong field types', JSON.stringify([{ ...list.good, id: 'X-TYPES', ...list.wrongTypes }, list.good]), true],
      ['a missing name', JSON.stringify([nameless, list.good]), true],
      ['null elements', JSON.stringify([null, list.good, null]), true],
      ['a demo record of the wrong shape', JSON.stringify([brokenSeed, list.good]), true],
    ] as const
  ).map(([what, stored, keepsGood]) => ({ what, stored, keepsGood }));
}
