import { useCallback, useEffect, useRef, useState } from 'react';
import { APIClientError } from '../../../core/api/APIClientError';
import { useWorkspace } from '../../../core/workspace/useWorkspace';
import { listMembers, listPendingInvitations } from './membersApi';
import { rosterWorkspaceId } from './rosterWorkspaceId';
import type { MembersRoster } from './workspaceMember';

export interface MembersRosterState {
  data: MembersRoster | null;
  loading: boolean;
  error: APIClientError | null;
  workspaceId: string | null;
  refetch: () => Promise<void>;
}

function asClientError(failure: unknown): APIClientError {
  if (failure instanceof APIClientError) return failure;
  return new APIClientError(failure instanceof Error ? failure.message : 'Unknown error');
}

/**
 * The members and pending invitations of the shown workspace. A switch of workspace clears what was shown
 * first, and an answer for a workspace that is no longer shown never reaches the state.
 */
export function useMembersRoster(): MembersRosterState {
  const { workspaces, activeWorkspaceId, needsSelection } = useWorkspace();
  const workspaceId = rosterWorkspaceId(workspaces, activeWorkspaceId, needsSelection);
  const [data, setData] = useState<MembersRoster | null>(null);
  const [loading, setLoading] = useState(workspaceId !== null);
  const [error, setError] = useState<APIClientError | null>(null);
  const loadingFor = useRef<string | null>(null);

  const refetch = useCallback(async () => {
    loadingFor.current = workspaceId;
    if (workspaceId === null) {
      setData(null);
      setError(null);
      setLoading(false);
      return;
    }
    setLoading(true);
    setError(null);
    try {
      const [members, pendingInvitations] = await Promise.all([listMembers(workspaceId), listPendingInvitations(workspaceId)]);
      if (loadingFor.current !== workspaceId) return;
      setData({ members, pendingInvitations });
    } catch (failure) {
      if (loadingFor.current !== workspaceId) return;
      setData(null);
      setError(asClientError(failure));
    }
    setLoading(false);
  }, [workspaceId]);

  useEffect(() => {
    setData(null);
    setError(null);
    void refetch();
  }, [refetch]);

  return { data, loading, error, workspaceId, refetch };
}
