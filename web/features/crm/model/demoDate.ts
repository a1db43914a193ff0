import type { CrmTimestamp } from './crmRecords';

/** Today plus that many calendar days at that local time. */
export function demoDate(days: number, hour = 9, minute = 0, now = new Date()): CrmTimestamp {
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() + days, hour, minute).toISOString();
}
