import { FilePlus2 } from 'lucide-react';
import { useT } from '../../../../core/i18n/useT';
import type { JournalEntry } from '../../model/LedgerRecords';
import { entryAmount } from '../../rules/entryRules';
import { formatMoney, formatShortDate } from '../accountingFormats';
import { EntryStatusBadge } from '../EntryStatusBadge';
import { entrySourceLabel } from '../ledgerLabels';
import type { AccountingData } from '../useAccountingData';

interface Props {
  data: AccountingData;
  loading: boolean;
  onOpenEntry: (entry: JournalEntry) => void;
  onShowJournal: () => void;
  onNewEntry: () => void;
}

/** The newest journal entries, each opening its drawer, or the way to the first one. */
export function RecentEntriesCard({ data, loading, onOpenEntry, onShowJournal, onNewEntry }: Props) {
  const { t } = useT('accounting');
  return (
    <section className="panel acc-card">
      <header>
        <div>
          <h3>{t('overview.recentEntries')}</h3>
          <p>{t('overview.recentEntriesDetail')}</p>
        </div>
        <button type="button" className="acc-link" onClick={onShowJournal}>
          {t('overview.viewJournal')}
        </button>
      </header>
      {loading ? (
        <div className="acc-skeleton" aria-busy="true">
          <span />
          <span />
          <span />
        </div>
      ) : data.recentEntries.length === 0 ? (
        <div className="acc-empty-inline">
          <strong>{t('overview.noEntries')}</strong>
          <p>{t('overview.noEntriesDetail')}</p>
          <button type="button" className="button button--primary button--sm" disabled={data.status !== 'ready'} onClick={onNewEntry}>
            <FilePlus2 size={14} aria-hidden="true" />
            {t('page.newEntry')}
          </button>
        </div>
      ) : (
        <ul className="acc-recent">
          {data.recentEntries.map((entry) => (
            <li key={entry.id}>
              <button type="button" aria-label={t('openEntry', { number: entry.number, description: entry.description })} onClick={() => onOpenEntry(entry)}>
                <span>
                  {entry.description}
                  <small>
                    {entry.number} · {formatShortDate(entry.date)} · {entrySourceLabel(entry)}
                  </small>
                </span>
                <b>{formatMoney(entryAmount(entry))}</b>
                <EntryStatusBadge entry={entry} />
              </button>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
