import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import type { SerialLabelSet } from './SerialLabelSet';

export const SERIAL_LABEL_HISTORY_LIMIT = 100;

/** Newest first; a storage error reaches the caller, since the print history would be lost. */
export function saveSerialLabelSet(storeId: string, set: SerialLabelSet, storage: Storage = localStorage): void {
  new WorkspaceStore(storeId, storage).update((data) => {
    const history = Array.isArray(data.serialLabels) ? data.serialLabels : [];
    return { ...data, serialLabels: [set, ...history].slice(0, SERIAL_LABEL_HISTORY_LIMIT) };
  });
}
