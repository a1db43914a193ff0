import { FilePlus2, RotateCcw } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useT } from '../../../../core/i18n/useT';
import { Pager } from '../../../../core/section/Pager';
import { SectionEmptyState } from '../../../../core/section/SectionEmptyState';
import type { JournalEntry } from '../../model/LedgerRecords';
import { DEFAULT_JOURNAL_FILTERS, type JournalFilters } from '../../statements/filterJournal';
import { formatMoney } from '../accountingFormats';
import type { AccountingData } from '../useAccountingData';
import { LoadingSkeleton } from '../LoadingSkeleton';
import { JournalFilterBar } from './JournalFilterBar';
import { JournalTable } from './JournalTable';
import { journalView } from './journalView';

export interface JournalTabProps {
  data: AccountingData;
  filters: JournalFilters;
  onFilters: (filters: JournalFilters) => void;
  onOpen: (entry: JournalEntry) => void;
  onNew: () => void;
}

export function JournalTab({ data, filters, onFilters, onOpen, onNew }: JournalTabProps) {
  const { t, language } = useT('accounting');
  // Filters changed here start on page 1; filters set from another tab keep the page, lowered to fit.
  const [heldPage, setHeldPage] = useState(1);
  const change = (next: JournalFilters) => {
    setHeldPage(1);
    onFilters(next);
  };
  const view = useMemo(() => journalView(data.entries, data.accounts, filters, heldPage), [data.entries, data.accounts, filters, heldPage, language]);

  return (
    <div className="acc-tab">
      <JournalFilterBar filters={filters} onChange={change} counts={view.counts} accounts={data.accounts} resultCount={t('journal.entryCount', { count: view.shown.length })} />
      <p className="acc-posted-total" title={t('journal.postedTotalHint')}>
        {t('journal.postedTotal', { amount: formatMoney(view.postedTotal) })}
      </p>
      {data.status === 'loading' ? (
        <LoadingSkeleton label={t('journal.loading')} />
      ) : view.rows.length > 0 ? (
        <>
          <JournalTable rows={view.rows} accounts={data.accounts} onOpen={onOpen} />
          <Pager
            className="acc-pagination"
            page={view.page}
            pageCount={view.pages}
            onPage={setHeldPage}
            texts={{
              showing: t('journal.showing', { from: view.first, to: view.last, total: view.shown.length }),
              page: t('journal.page', { page: view.page, pages: view.pages }),
              previous: t('journal.previousPage'),
              next: t('journal.nextPage'),
            }}
          />
        </>
      ) : data.entries.length === 0 ? (
        <SectionEmptyState className="panel acc-empty" title={t('journal.noEntries')} hint={t('journal.noEntriesDetail')}>
          <button type="button" className="button button--primary" disabled={data.status !== 'ready'} onClick={onNew}>
            <FilePlus2 size={16} aria-hidden="true" />
            {t('page.newEntry')}
          </button>
        </SectionEmptyState>
      ) : (
        <SectionEmptyState className="panel acc-empty" title={t('journal.noMatch')} hint={t('journal.noMatchDetail')}>
          <button type="button" className="button button--secondary" onClick={() => change(DEFAULT_JOURNAL_FILTERS)}>
            <RotateCcw size={16} aria-hidden="true" />
            {t('journal.clearFilters')}
          </button>
        </SectionEmptyState>
      )}
    </div>
  );
}
