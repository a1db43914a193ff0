export type GreetingPeriod = 'morning' | 'afternoon' | 'evening';

/** The part of the day a greeting names, for the device's local hour 0 to 23. */
export function greetingPeriod(hour: number): GreetingPeriod {
  if (hour < 12) return 'morning';
  if (hour < 18) return 'afternoon';
  return 'evening';
}
