import { greetingPeriod } from '../../../core/suite/greetingPeriod';

/** The dashboard's greeting for a local hour, the current one by default. */
export function greetingKey(hour: number = new Date().getHours()): string {
  return `greeting.${greetingPeriod(hour)}`;
}
