import { createContext } from 'react';
import type { Workspace } from './Workspace';

export interface WorkspaceContextValue {
  workspaces: Workspace[];
  /** The chosen workspace; with a single workspace, that one. */
  activeWorkspaceId: string | null;
  isMultiWorkspace: boolean;
  /** Several workspaces and no valid choice among them. */
  needsSelection: boolean;
  isLoading: boolean;
  /** A load has finished, with or without success, since the user signed in. */
  loaded: boolean;
  error: Error | null;
  selectWorkspace: (id: string) => void;
  clearSelection: () => void;
  reload: () => Promise<void>;
}

export const WorkspaceContext = createContext<WorkspaceContextValue | null>(null);
