import { useT } from '../../../core/i18n/useT';
import type { JournalEntry } from '../model/LedgerRecords';

export function EntryStatusBadge({ entry }: { entry: Pick<JournalEntry, 'status' | 'reversedById'> }) {
  const { t } = useT('accounting');
  const [tone, key] = entry.reversedById ? ['slate', 'reversed'] : entry.status === 'Posted' ? ['green', 'posted'] : ['amber', 'draft'];
  return <span className={`acc-badge acc-badge--${tone}`}>{t(`status.${key}`)}</span>;
}
