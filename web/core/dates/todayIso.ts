import { businessDateIso } from './businessDateIso';

export function todayIso(): string {
  return businessDateIso(new Date());
}
