import { afterEach, describe, expect, it } from 'vitest';
import { WorkspaceStore } from '../demo/WorkspaceStore';
import { fieldSlot, keySlot, memberSlot, storageSlot } from './CollectionSlot';
import { LocalCollection } from './LocalCollection';
import { ServiceError } from './ServiceError';

interface Note {
  id: string;
  text: string;
  rowVersion: number;
}

const refusal = (code: string) => () => new ServiceError(code, { namespace: 'service', key: `serviceErrors.${code}` });
const store = new WorkspaceStore('notes');
const notes = (slot = keySlot(store, 'qmh_notes_v1_notes')) =>
  new LocalCollection<Note>({ slot, seed: () => [{ id: 'n1', text: 'seeded', rowVersion: 1 }], idOf: (note) => note.id, notFound: refusal('NOT_FOUND'), stale: refusal('CONFLICT'), latencyMs: 0 });
const codeOf = (work: () => unknown) => {
  try {
    work();
    return 'done';
  } catch (failure) {
    return (failure as ServiceError).code;
  }
};

afterEach(() => localStorage.clear());

describe('a local collection', () => {
  it('seeds once, then keeps what was written', () => {
    const collection = notes();
    collection.insert({ id: 'n2', text: 'new', rowVersion: 1 });
    expect(notes().all().map((note) => note.id)).toEqual(['n2', 'n1']);
  });

  it.each<[string, () => unknown, string]>([
    ['a replace at the stored version', () => notes().replace('n1', (note) => ({ ...note, text: 'x' }), 1), 'done'],
    ['a replace at a version the record has moved past', () => notes().replace('n1', (note) => note, 0), 'CONFLICT'],
    ['a replace of an unknown id', () => notes().replace('nope', (note) => note), 'NOT_FOUND'],
    ['a removal of an unknown id', () => notes().remove('nope'), 'NOT_FOUND'],
    ['a read of an unknown id', () => notes().get('nope'), 'NOT_FOUND'],
  ])('%s', (_case, work, code) => {
    expect(codeOf(work)).toBe(code);
  });

  it('moves a versioned record one version on', () => {
    expect(notes().replace('n1', (note) => ({ ...note, text: 'edited' }), 1)).toMatchObject({ text: 'edited', rowVersion: 2 });
    expect(notes().get('n1').rowVersion).toBe(2);
  });

  it('keeps the envelope’s and the object’s other fields', () => {
    store.update((data) => ({ ...data, other: 1 }));
    notes(fieldSlot(store, 'notes')).insert({ id: 'n3', text: '', rowVersion: 1 });
    const parent = keySlot(store, 'qmh_pair_v1_notes');
    parent.write({ sales: [1] });
    notes(memberSlot(parent, 'notes')).all();
    expect(store.read()).toMatchObject({ other: 1, notes: [{ id: 'n3' }, { id: 'n1' }] });
    expect(parent.read()).toMatchObject({ sales: [1], notes: [{ id: 'n1' }] });
  });

  it.each([
    [undefined, 40, [40]],
    [undefined, undefined, [250]],
    [90, undefined, [90]],
    [0, undefined, []],
  ])('waits through its delay: latency %s, asked %s, waited %j', async (latencyMs, asked, waited) => {
    const waits: number[] = [];
    const delay = async (ms: number) => void waits.push(ms);
    await new LocalCollection<Note>({ slot: keySlot(store, 'qmh_notes_v1_waits'), seed: () => [], idOf: (note) => note.id, notFound: refusal('NOT_FOUND'), latencyMs, delay }).settle(asked);
    expect(waits).toEqual(waited);
  });

  it('a storage slot reads an unreadable value as absent and outlives a refused write', () => {
    localStorage.setItem('qmh_broken', '{not json');
    expect(storageSlot('qmh_broken').read()).toBeUndefined();
    const full = { getItem: () => null, setItem: () => { throw new DOMException('full', 'QuotaExceededError'); } } as unknown as Storage;
    expect(() => storageSlot('qmh_full', full).write([1])).not.toThrow();
    storageSlot('qmh_kept').write({ a: 1 });
    expect(storageSlot('qmh_kept').read()).toEqual({ a: 1 });
  });
});
