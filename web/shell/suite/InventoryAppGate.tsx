import { useMemo, useRef } from 'react';
import type { AccountSummary } from '../../core/account/AccountSummary';
import { activeOrOnlyWorkspace } from '../../core/account/activeOrOnlyWorkspace';
import { useAiAvailability } from '../../core/ai/useAiAvailability';
import { createInventoryHostApi } from '../../core/session/createInventoryHostApi';
import { useWorkspace } from '../../core/workspace/useWorkspace';
import { InventoryApp } from './InventoryApp';
import { WorkspaceUnavailable } from './WorkspaceUnavailable';

/** Builds the API session once per workspace; the AI availability is read through a reference so the session stays the same object. */
export function InventoryAppGate({ onExit, session }: { onExit: () => void; session: AccountSummary }) {
  const { workspaces, activeWorkspaceId, error, reload } = useWorkspace();
  const workspaceId = activeOrOnlyWorkspace(workspaces, activeWorkspaceId)?.id;
  const availability = useAiAvailability();
  const latestAvailability = useRef(availability);
  latestAvailability.current = availability;

  const api = useMemo(() => (workspaceId ? createInventoryHostApi(workspaceId, () => latestAvailability.current) : null), [workspaceId]);

  if (!api) return <WorkspaceUnavailable error={error} onRetry={() => void reload()} onExit={onExit} />;
  return <InventoryApp onExit={onExit} session={session} api={api} />;
}
