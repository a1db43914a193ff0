import type { WorkspaceProfileEntry } from './WorkspaceProfileEntry';

const IDLE_ENTRY: WorkspaceProfileEntry = Object.freeze({ status: 'idle' });

const entries = new Map<string, WorkspaceProfileEntry>();
const subscribers = new Set<() => void>();

/** One entry per workspace id for the page's whole life, shared by every screen. */
export const workspaceProfileCache = {
  read(id: string | undefined | null): WorkspaceProfileEntry {
    return (id && entries.get(id)) || IDLE_ENTRY;
  },
  /** Replaces the id's entry with a new object, then tells every subscriber. */
  write(id: string, entry: WorkspaceProfileEntry): void {
    entries.set(id, { ...entry });
    for (const subscriber of [...subscribers]) subscriber();
  },
  subscribe(subscriber: () => void): () => void {
    subscribers.add(subscriber);
    return () => {
      subscribers.delete(subscriber);
    };
  },
};
