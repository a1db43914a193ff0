/** The first word of a trimmed name, the one the dashboard greets by; empty for a blank name. */
export function firstName(name: string): string {
  return name.trim().split(/\s+/)[0];
}
