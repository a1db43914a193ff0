const LOCATION_ROOTS = ['body', 'query', 'path'];

function fieldPathOf(loc: unknown): string {
  if (!Array.isArray(loc)) return '_';
  let parts = loc.filter((part) => part !== null && part !== undefined && part !== '');
  if (parts.length > 1 && LOCATION_ROOTS.includes(parts[0] as string)) parts = parts.slice(1);
  return parts.length ? parts.map(String).join('.') : '_';
}

function asText(value: unknown): string {
  if (typeof value === 'string') return value;
  try {
    return JSON.stringify(value) ?? String(value);
  } catch {
    return String(value);
  }
}

/** Field key → message from a service's validation list or details record; absent when none. */
export function fieldErrorsFromDetails(details: unknown): Record<string, string> | undefined {
  const errors: Record<string, string> = {};
  if (Array.isArray(details)) {
    for (const item of details) {
      if (item === null || typeof item !== 'object') continue;
      const { loc, msg } = item as { loc?: unknown; msg?: unknown };
      const key = fieldPathOf(loc);
      if (!(key in errors)) errors[key] = typeof msg === 'string' && msg !== '' ? msg : 'Invalid value';
    }
  } else if (details !== null && typeof details === 'object') {
    for (const [key, value] of Object.entries(details)) {
      if (value !== null) errors[key] = asText(value);
    }
  } else {
    return undefined;
  }
  return Object.keys(errors).length ? errors : undefined;
}
