import { useMemo } from 'react';
import type { AiAvailability } from '../../core/session/AiAvailability';
import { isAiConfigured } from '../../core/session/aiBaseUrl';
import { useWorkspace } from '../../core/workspace/useWorkspace';

/** Whether AI can be offered; this build has no health check, so the service never counts as reachable. */
export function useAiAvailability(): AiAvailability {
  const { needsSelection } = useWorkspace();
  const configured = isAiConfigured();
  return useMemo(() => ({ configured, reachable: false, ready: false, needsWorkspace: needsSelection }), [configured, needsSelection]);
}
