import type { WaiverRecord } from '../model/WaiverRecord';
import { waiverText } from '../rules/waiverText';

export interface WaiverHistoryEntry {
  label: string;
  at: string;
  by?: string;
  note?: string;
  tone: 'created' | 'signed' | 'voided';
}

/** What happened to a waiver, newest first. */
export function waiverHistory(waiver: WaiverRecord): WaiverHistoryEntry[] {
  const entries: WaiverHistoryEntry[] = [{ label: waiverText('drawer.historyCreated'), at: waiver.createdAt, by: waiver.createdBy || undefined, tone: 'created' }];
  if (waiver.signedAt)
    entries.push({
      label: waiverText(waiver.signatureMethod === 'Paper' ? 'drawer.signedOnPaper' : 'drawer.signedOnScreen'),
      at: waiver.signedAt,
      by: waiver.signerName ?? undefined,
      tone: 'signed',
    });
  if (waiver.status === 'Voided') entries.push({ label: waiverText('drawer.historyVoided'), at: waiver.updatedAt, note: waiver.voidReason ?? undefined, tone: 'voided' });
  return entries.reverse();
}
