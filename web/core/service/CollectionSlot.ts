import type { WorkspaceStore } from '../demo/WorkspaceStore';

/** Where a local collection keeps its list: read as stored (unknown), written whole. */
export interface CollectionSlot {
  read(): unknown;
  write(value: unknown): void;
}

/** A list of its own under a storage key, as most demo services keep theirs (`qmh_<domain>_v1_<store>`). */
export function keySlot(store: WorkspaceStore, key: string): CollectionSlot {
  return { read: () => store.readLegacy(key), write: (value) => store.writeLegacy(key, value) };
}

/** A field of the store's workspace envelope; the envelope's other fields are kept. */
export function fieldSlot(store: WorkspaceStore, field: string): CollectionSlot {
  return { read: () => store.read()[field], write: (value) => store.update((data) => ({ ...data, [field]: value })) };
}

/** A list inside an object another slot holds, the object's other members kept. */
export function memberSlot(parent: CollectionSlot, member: string): CollectionSlot {
  const objectOf = (value: unknown): Record<string, unknown> =>
    value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : {};
  return {
    read: () => objectOf(parent.read())[member],
    write: (value) => parent.write({ ...objectOf(parent.read()), [member]: value }),
  };
}

/**
 * A JSON value under a key of the web view's storage, outside any workspace. An unreadable value reads as
 * absent; a failed write is ignored, as demo data may not outlive a full storage.
 */
export function storageSlot(key: string, storage: Storage = localStorage): CollectionSlot {
  return {
    read: () => {
      try {
        const text = storage.getItem(key);
        return text === null ? undefined : (JSON.parse(text) as unknown);
      } catch {
        return undefined;
      }
    },
    write: (value) => {
      try {
        storage.setItem(key, JSON.stringify(value));
      } catch {
        // Storage full or refused: the change lives in memory until the app closes.
      }
    },
  };
}
