import { ArrowUpRight } from 'lucide-react';
import { useT } from '../../../../core/i18n/useT';
import type { FiscalPeriod, JournalEntry } from '../../model/LedgerRecords';
import { formatEntryTime, formatMonthYear, formatShortDate } from '../accountingFormats';
import { entrySourceLabel } from '../ledgerLabels';

interface Props {
  entry: JournalEntry;
  /** The entry this one reverses, or that reverses it. */
  other: JournalEntry | undefined;
  period: FiscalPeriod | undefined;
  onOpenEntry: (id: string) => void;
  onOpenLinked: ((entry: JournalEntry) => void) | null;
}

/** What an entry is: its description, source, reversal, period and who made it when. */
export function EntryDetails({ entry, other, period, onOpenEntry, onOpenLinked }: Props) {
  const { t } = useT('accounting');
  const closed = period?.isClosed === true;
  return (
    <dl className="acc-details">
      <div>
        <dt>{t('entryDrawer.description')}</dt>
        <dd>{entry.description}</dd>
      </div>
      <div>
        <dt>{t('entryDrawer.source')}</dt>
        <dd>
          {entrySourceLabel(entry)}
          {entry.linkedLabel && ` · ${entry.linkedLabel}`}
          {onOpenLinked && (
            <button type="button" className="acc-link" onClick={() => onOpenLinked(entry)}>
              {t('entryDrawer.openSource', { label: entry.linkedLabel ?? '' })}
              <ArrowUpRight size={14} aria-hidden="true" />
            </button>
          )}
        </dd>
      </div>
      {other && (
        <div>
          <dt>{t(entry.reversedById ? 'entryDrawer.reversedBy' : 'entryDrawer.reverses')}</dt>
          <dd>
            <button type="button" className="acc-link" onClick={() => onOpenEntry(other.id)}>
              {other.number} · {formatShortDate(other.date)}
            </button>
          </dd>
        </div>
      )}
      <div>
        <dt>{t('entryDrawer.period')}</dt>
        <dd>
          {period ? formatMonthYear(period.start) : t('entryDrawer.noPeriod')}
          {closed && <span className="acc-badge acc-badge--slate">{t('entryDrawer.closed')}</span>}
        </dd>
      </div>
      <div>
        <dt>{t('entryDrawer.created')}</dt>
        <dd>
          {entry.createdBy || '—'} · {formatEntryTime(entry.createdAt)}
        </dd>
      </div>
    </dl>
  );
}
