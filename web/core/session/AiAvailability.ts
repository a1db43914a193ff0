/** Whether the AI service can be used now; `ready` is `configured` and `reachable` together. */
export interface AiAvailability {
  configured: boolean;
  reachable: boolean;
  ready: boolean;
  /** Several workspaces and none chosen yet. */
  needsWorkspace: boolean;
}
