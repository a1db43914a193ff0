export { roundCents } from '../../../core/money/roundCents';

export const roundTenths = (value: number): number => Math.round(value * 10) / 10;
