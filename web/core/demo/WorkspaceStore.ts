export const WORKSPACE_ENVELOPE_VERSION = 1;

export type WorkspaceData = Record<string, unknown>;

export function workspaceStoreKey(storeId: string): string {
  return `qmh_workspace_v${WORKSPACE_ENVELOPE_VERSION}_${storeId}`;
}

const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value);

/** The data of a stored envelope; anything unreadable, of another version or shape, reads as empty. */
export function parseWorkspaceEnvelope(text: string | null): WorkspaceData {
  if (text === null) return {};
  let envelope: unknown;
  try {
    envelope = JSON.parse(text);
  } catch {
    return {};
  }
  if (!isPlainObject(envelope) || envelope.version !== WORKSPACE_ENVELOPE_VERSION || !isPlainObject(envelope.data)) return {};
  return envelope.data;
}

/** The versioned local record of one store that every demo service keeps its fields in. */
export class WorkspaceStore {
  constructor(
    readonly storeId: string,
    private readonly storage: Storage = localStorage,
  ) {}

  read(): WorkspaceData {
    return parseWorkspaceEnvelope(this.storage.getItem(workspaceStoreKey(this.storeId)));
  }

  /** Read, change and write in one step, so fields the change does not touch are never lost. */
  update(change: (data: WorkspaceData) => WorkspaceData): void {
    const envelope = { version: WORKSPACE_ENVELOPE_VERSION, updatedAt: new Date().toISOString(), data: change(this.read()) };
    this.storage.setItem(workspaceStoreKey(this.storeId), JSON.stringify(envelope));
  }

  readLegacy(key: string): unknown {
    const text = this.storage.getItem(key);
    if (text === null) return null;
    try {
      return JSON.parse(text);
    } catch {
      return null;
    }
  }

  writeLegacy(key: string, value: unknown): void {
    this.storage.setItem(key, JSON.stringify(value));
  }
}
