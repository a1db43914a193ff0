const twoDigits = (value: number): string => String(value).padStart(2, '0');

/**
 * "COUNT-" with the UTC date (YYYYMMDD) and time (HHMMSS) of the start. A second count started within
 * the same second gets "-2", a third "-3", so ids stay unique.
 */
export function localCountId(now: Date, takenIds: ReadonlySet<string>): string {
  const day = `${now.getUTCFullYear()}${twoDigits(now.getUTCMonth() + 1)}${twoDigits(now.getUTCDate())}`;
  const time = `${twoDigits(now.getUTCHours())}${twoDigits(now.getUTCMinutes())}${twoDigits(now.getUTCSeconds())}`;
  const base = `COUNT-${day}-${time}`;
  if (!takenIds.has(base)) return base;
  let suffix = 2;
  while (takenIds.has(`${base}-${suffix}`)) suffix += 1;
  return `${base}-${suffix}`;
}
