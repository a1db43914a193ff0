import type { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import { fieldSlot, keySlot, type CollectionSlot } from '../../../core/service/CollectionSlot';
import { legacyProductsKey } from './legacyProductsKey';

/**
 * Where a store's demo products live: its workspace envelope, else the list earlier versions kept under a
 * key of its own, moved into the envelope on first read; that key is still written so those versions read
 * what this one wrote.
 */
export function productsSlot(workspace: WorkspaceStore, storeId: string): CollectionSlot {
  const envelope = fieldSlot(workspace, 'inventory');
  const legacy = keySlot(workspace, legacyProductsKey(storeId));
  return {
    read: () => {
      const stored = envelope.read();
      if (Array.isArray(stored)) return stored;
      const older = legacy.read();
      if (Array.isArray(older)) envelope.write(older);
      return older;
    },
    write: (value) => {
      envelope.write(value);
      legacy.write(value);
    },
  };
}
