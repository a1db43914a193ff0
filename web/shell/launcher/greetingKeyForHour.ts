import { greetingPeriod } from '../../core/suite/greetingPeriod';

/** The greeting for the device's local hour, 0 to 23. */
export function greetingKeyForHour(hour: number): string {
  return `launcher.greeting.${greetingPeriod(hour)}`;
}
