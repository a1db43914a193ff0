import { US_STATES } from './usStates';

/** A state's code from its code or name in any case; anything else comes back trimmed. */
export function normalizeStateCode(input: string | null | undefined): string {
  const text = (input ?? '').trim();
  const upper = text.toUpperCase();
  const lower = text.toLowerCase();
  const state = US_STATES.find((row) => row.code === upper || row.name.toLowerCase() === lower);
  return state ? state.code : text;
}
