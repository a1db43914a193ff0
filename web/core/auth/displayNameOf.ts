/** The name the profile answer shows: its display name, else its username. */
export function displayNameOf(answer: unknown): string {
  const record = (answer ?? {}) as { display_name?: unknown; username?: unknown };
  const pick = (value: unknown) => (typeof value === 'string' ? value.trim() : '');
  return pick(record.display_name) || pick(record.username);
}
