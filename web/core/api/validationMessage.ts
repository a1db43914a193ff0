function textOf(value: unknown): string {
  if (value === null || value === undefined) return '';
  return String(value);
}

/** Joins a FastAPI-style `detail` list ({loc, msg} items) into one readable line. */
export function validationMessage(items: unknown[]): string {
  const texts = items
    .map((item) => {
      const record = (item ?? {}) as { loc?: unknown; msg?: unknown };
      const path = Array.isArray(record.loc)
        ? record.loc.filter((part) => part !== null && part !== undefined).map(String).join('.')
        : '';
      const msg = textOf(record.msg);
      if (path && msg) return `${path}: ${msg}`;
      return path || msg;
    })
    .filter((text) => text !== '');
  return texts.length ? texts.join('; ') : 'Validation failed';
}
