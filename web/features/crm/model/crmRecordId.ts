export type CrmIdPrefix = 'CO' | 'CT' | 'DL' | 'AC';

const lastIssued = new Map<CrmIdPrefix, number>();

/**
 * The prefix and the time in base 36. Two records of a kind made within one millisecond, or after the clock was
 * set back, would share an id; each id therefore takes at least the millisecond after the last one issued.
 */
export function crmRecordId(prefix: CrmIdPrefix, now = Date.now()): string {
  const time = Math.max(now, (lastIssued.get(prefix) ?? -1) + 1);
  lastIssued.set(prefix, time);
  return `${prefix}-${time.toString(36).toUpperCase()}`;
}
