import { US_STATES } from './usStates';

export const US_STATE_OPTIONS: ReadonlyArray<{ value: string; label: string }> = US_STATES.map(({ code, name }) => ({
  value: code,
  label: name,
}));
