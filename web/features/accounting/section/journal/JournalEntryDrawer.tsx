import { FilePenLine, Lock, Send, Trash2, Undo2 } from 'lucide-react';
import { useState } from 'react';
import { localDateIso } from '../../../../core/dates/localDateIso';
import { useT } from '../../../../core/i18n/useT';
import { SectionDrawerHeader } from '../../../../core/section/SectionDrawerHeader';
import { DatePicker } from '../../../../core/ui/DatePicker';
import { InfoHint } from '../../../../core/ui/InfoHint';
import { AccountingError } from '../../api/AccountingError';
import type { FiscalPeriod, JournalEntry, LedgerAccount } from '../../model/LedgerRecords';
import { isReversible, periodForDate } from '../../rules/entryRules';
import { formatMonthYear, formatShortDate } from '../accountingFormats';
import { AccountingErrorText } from '../AccountingErrorText';
import { AccountingDrawer } from '../AccountingDrawer';
import { accountingTerm } from '../accountingTerms';
import { EntryStatusBadge } from '../EntryStatusBadge';
import { EntryDetails } from './EntryDetails';
import { EntryLinesTable } from './EntryLinesTable';

export interface JournalEntryDrawerProps {
  entry: JournalEntry | null;
  entries: readonly JournalEntry[];
  accounts: readonly LedgerAccount[];
  periods: readonly FiscalPeriod[];
  onClose: () => void;
  onPost: (entry: JournalEntry) => Promise<void>;
  onEdit: (entry: JournalEntry) => void;
  onDelete: (entry: JournalEntry) => Promise<void>;
  onReverse: (entry: JournalEntry, date: string) => Promise<void>;
  onOpenEntry: (id: string) => void;
  /** Opens the business record the entry came from, where the section offers it for this entry. */
  onOpenLinked: ((entry: JournalEntry) => void) | null;
}

export function JournalEntryDrawer({ entry, ...props }: JournalEntryDrawerProps) {
  return (
    <AccountingDrawer open={entry !== null} onClose={props.onClose} label={entry?.number}>
      {/* Keyed by the entry, so another entry starts without the reverse form, its date or an error. */}
      {entry && <EntryDrawerContent key={entry.id} entry={entry} {...props} />}
    </AccountingDrawer>
  );
}

type Running = 'post' | 'delete' | 'reverse' | null;

function EntryDrawerContent({ entry, entries, accounts, periods, onClose, onPost, onEdit, onDelete, onReverse, onOpenEntry, onOpenLinked }: JournalEntryDrawerProps & { entry: JournalEntry }) {
  const { t } = useT('accounting');
  const [reversing, setReversing] = useState(false);
  const [reversalDate, setReversalDate] = useState(() => localDateIso(new Date()));
  const [running, setRunning] = useState<Running>(null);
  const [error, setError] = useState<string | null>(null);
  const period = periodForDate(entry.date, periods);
  const closed = period?.isClosed === true;
  const draft = entry.status === 'Draft';
  const other = entries.find((candidate) => candidate.id === (entry.reversedById ?? entry.reversesId));

  const run = async (action: Exclude<Running, null>, work: () => Promise<void>) => {
    setRunning(action);
    setError(null);
    try {
      await work();
    } catch (failure) {
      setError(failure instanceof AccountingError ? failure.message : t('somethingWrong'));
    } finally {
      setRunning(null);
    }
  };

  return (
    <>
      <SectionDrawerHeader className="acc-drawer-head" closeClassName="acc-icon-button" closeLabel={t('entryDrawer.close')} onClose={onClose}>
        <div>
          <p className="acc-eyebrow">{t('entryDrawer.eyebrow', { date: formatShortDate(entry.date) })}</p>
          <h2 className="mono">{entry.number}</h2>
          <EntryStatusBadge entry={entry} />
        </div>
      </SectionDrawerHeader>
      <div className="acc-drawer-actions">
        {draft && (
          <>
            <button
              type="button"
              className="button button--primary button--sm"
              disabled={running !== null || closed}
              title={closed ? t('entryDrawer.closedPeriod') : undefined}
              onClick={() => void run('post', () => onPost(entry))}
            >
              <Send size={14} aria-hidden="true" />
              {running === 'post' ? t('entryDrawer.posting') : t('entryDrawer.post')}
            </button>
            <button type="button" className="button button--secondary button--sm" disabled={running !== null} onClick={() => onEdit(entry)}>
              <FilePenLine size={14} aria-hidden="true" />
              {t('entryDrawer.edit')}
            </button>
            <button type="button" className="button button--danger button--sm" disabled={running !== null} onClick={() => void run('delete', () => onDelete(entry))}>
              <Trash2 size={14} aria-hidden="true" />
              {running === 'delete' ? t('entryDrawer.deleting') : t('entryDrawer.delete')}
            </button>
          </>
        )}
        {isReversible(entry) && (
          <span className="acc-with-hint">
            <button type="button" className="button button--secondary button--sm" disabled={running !== null} onClick={() => setReversing(true)}>
              <Undo2 size={14} aria-hidden="true" />
              {t('entryDrawer.reverse')}
            </button>
            <InfoHint label={t('entryDrawer.reverse')} text={accountingTerm('reverse')} />
          </span>
        )}
      </div>
      <div className="acc-drawer-body">
        {draft && closed && period && (
          <p className="acc-blocked" role="note">
            <Lock size={14} aria-hidden="true" />
            {t('entryDrawer.closedDraft', { month: formatMonthYear(period.start) })}
          </p>
        )}
        {draft && (
          <p className="acc-note">
            {t('entryDrawer.draftNote')}
            <InfoHint label={t('entryDrawer.postHint')} text={accountingTerm('post')} />
          </p>
        )}
        {reversing && (
          <section className="acc-reverse" aria-label={t('entryDrawer.reverseTitle', { number: entry.number })}>
            <h3>{t('entryDrawer.reverseTitle', { number: entry.number })}</h3>
            <p>{t('entryDrawer.reverseDetail')}</p>
            <div className="acc-field">
              <span>{t('entryDrawer.reversalDate')}</span>
              <DatePicker aria-label={t('entryDrawer.reversalDate')} value={reversalDate} onChange={setReversalDate} />
            </div>
            <div className="acc-reverse-actions">
              <button type="button" className="button button--primary button--sm" disabled={running !== null || !reversalDate} onClick={() => void run('reverse', () => onReverse(entry, reversalDate))}>
                {running === 'reverse' ? t('entryDrawer.reversing') : t('entryDrawer.createReversal')}
              </button>
              <button type="button" className="button button--secondary button--sm" onClick={() => setReversing(false)}>
                {t('cancel')}
              </button>
            </div>
          </section>
        )}
        <EntryDetails entry={entry} other={other} period={period} onOpenEntry={onOpenEntry} onOpenLinked={onOpenLinked} />
        <h3>{t('entryDrawer.lines')}</h3>
        <EntryLinesTable lines={entry.lines} accounts={accounts} />
        <AccountingErrorText error={error} />
      </div>
    </>
  );
}
