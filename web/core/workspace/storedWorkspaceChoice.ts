import { ACTIVE_WORKSPACE_KEY, LEGACY_ACTIVE_WORKSPACE_KEY, workspaceChoiceStorage } from './workspaceChoiceStorage';

/** The stored choice; an earlier build's key is moved to the current one when read. */
export function readStoredWorkspaceId(): string | null {
  const storage = workspaceChoiceStorage();
  if (!storage) return null;
  try {
    const current = storage.getItem(ACTIVE_WORKSPACE_KEY);
    if (current) return current;
    const legacy = storage.getItem(LEGACY_ACTIVE_WORKSPACE_KEY);
    if (!legacy) return null;
    storage.setItem(ACTIVE_WORKSPACE_KEY, legacy);
    storage.removeItem(LEGACY_ACTIVE_WORKSPACE_KEY);
    return legacy;
  } catch {
    return null;
  }
}

export function storeWorkspaceId(id: string): void {
  try {
    workspaceChoiceStorage()?.setItem(ACTIVE_WORKSPACE_KEY, id);
  } catch {
    // Without storage the choice lasts until the page reloads.
  }
}

export function clearStoredWorkspaceId(): void {
  try {
    workspaceChoiceStorage()?.removeItem(ACTIVE_WORKSPACE_KEY);
  } catch {
    // Nothing stored that could be read back either.
  }
}
