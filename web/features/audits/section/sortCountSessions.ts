import type { CountSession } from '../model/CountSession';

export const RUNS_PREVIEW_COUNT = 4;

/** Counts in progress first, then newest first. */
export function sortCountSessions(sessions: readonly CountSession[]): CountSession[] {
  return [...sessions].sort((a, b) => Number(b.status === 'In progress') - Number(a.status === 'In progress') || b.startedAt.localeCompare(a.startedAt));
}
