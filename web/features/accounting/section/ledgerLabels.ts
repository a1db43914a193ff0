import type { JournalEntry, LedgerAccount } from '../model/LedgerRecords';
import { accountingText } from '../rules/accountingText';
import { linkedSourceLabel } from '../rules/linkedSourceLabel';

/** Where an entry came from: a reversal, a business record, or typed by hand. */
export function entrySourceLabel(entry: Pick<JournalEntry, 'reversesId' | 'linkedType'>): string {
  if (entry.reversesId) return accountingText('source.reversal');
  if (entry.linkedType) return linkedSourceLabel(entry.linkedType);
  return accountingText('source.manual');
}

export const accountLabel = (account: Pick<LedgerAccount, 'code' | 'name'> | undefined | null): string =>
  account ? `${account.code} · ${account.name}` : accountingText('unknownAccount');

export const accountTypeLabel = (type: LedgerAccount['type']): string => accountingText(`accountType.${type}`);

export const subtypeLabel = (subtype: LedgerAccount['subtype']): string => accountingText(`subtype.${subtype}`);
