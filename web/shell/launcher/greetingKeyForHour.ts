/** The greeting for the device's local hour, 0 to 23. */
export function greetingKeyForHour(hour: number): string {
  if (hour < 12) return 'launcher.greeting.morning';
  if (hour < 18) return 'launcher.greeting.afternoon';
  return 'launcher.greeting.evening';
}
