import { US_STATES } from '../../../core/reference/usStates';

const NAMES = new Map(US_STATES.map((state) => [state.code, state.name]));

export const stateName = (code: string): string => NAMES.get(code) ?? code;
