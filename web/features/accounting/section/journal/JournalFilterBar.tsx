import { RotateCcw } from 'lucide-react';
import { useT } from '../../../../core/i18n/useT';
import { SectionFilterBar } from '../../../../core/section/SectionFilterBar';
import { SectionSearch } from '../../../../core/section/SectionSearch';
import { SectionTabs } from '../../../../core/section/SectionTabs';
import { DatePicker } from '../../../../core/ui/DatePicker';
import { LINKED_SOURCES, type LedgerAccount } from '../../model/LedgerRecords';
import { linkedSourceLabel } from '../../rules/linkedSourceLabel';
import { DEFAULT_JOURNAL_FILTERS, JOURNAL_STATUS_TABS, type JournalFilters, type JournalStatusTab } from '../../statements/filterJournal';
import { RANGE_PRESETS, rangePresetLabel } from '../../statements/reportRange';
import { AccountingSelect } from '../AccountingSelect';
import { accountLabel } from '../ledgerLabels';

const TAB_KEYS: Readonly<Record<JournalStatusTab, string>> = { All: 'journal.allEntries', Draft: 'status.draft', Posted: 'status.posted' };

export interface JournalFilterBarProps {
  filters: JournalFilters;
  onChange: (filters: JournalFilters) => void;
  counts: Record<JournalStatusTab, number>;
  accounts: readonly LedgerAccount[];
  /** How many entries the filters leave, worded. */
  resultCount: string;
}

export function JournalFilterBar({ filters, onChange, counts, accounts, resultCount }: JournalFilterBarProps) {
  const { t } = useT('accounting');
  const set = (change: Partial<JournalFilters>) => onChange({ ...filters, ...change });
  const byCode = [...accounts].sort((a, b) => a.code.localeCompare(b.code));
  return (
    <>
      <SectionTabs
        className="acc-segmented"
        label={t('journal.statusLabel')}
        tabs={JOURNAL_STATUS_TABS.map((tab) => ({ value: tab, label: t(TAB_KEYS[tab]), count: counts[tab] }))}
        selected={filters.tab}
        onSelect={(tab) => set({ tab })}
        countAs="span"
        countClassName="acc-count"
      />
      <SectionFilterBar className="acc-filters" countClassName="acc-result-count" resultCount={resultCount}>
        <SectionSearch className="acc-search" label={t('journal.searchLabel')} placeholder={t('journal.searchPlaceholder')} value={filters.query} onChange={(query) => set({ query })} />
        <AccountingSelect
          label={t('journal.date')}
          value={filters.preset}
          onChange={(preset) => set({ preset: preset as JournalFilters['preset'] })}
          options={[{ value: 'all', label: t('journal.allDates') }, ...RANGE_PRESETS.map((preset) => ({ value: preset, label: rangePresetLabel(preset) }))]}
        />
        {filters.preset === 'custom' && (
          <div className="acc-date-range">
            <DatePicker size="sm" clearable aria-label={t('journal.from')} placeholder={t('journal.from')} value={filters.from} max={filters.to || undefined} onChange={(from) => set({ from })} />
            <span aria-hidden="true">–</span>
            <DatePicker size="sm" clearable aria-label={t('journal.to')} placeholder={t('journal.to')} value={filters.to} min={filters.from || undefined} onChange={(to) => set({ to })} />
          </div>
        )}
        <AccountingSelect
          label={t('journal.source')}
          value={filters.source}
          onChange={(source) => set({ source: source as JournalFilters['source'] })}
          options={[
            { value: 'all', label: t('journal.allSources') },
            { value: 'manual', label: t('source.manual') },
            ...LINKED_SOURCES.map((source) => ({ value: source, label: linkedSourceLabel(source) })),
          ]}
        />
        <AccountingSelect
          label={t('journal.account')}
          value={filters.accountId}
          onChange={(accountId) => set({ accountId })}
          options={[{ value: 'all', label: t('journal.allAccounts') }, ...byCode.map((account) => ({ value: account.id, label: accountLabel(account) }))]}
        />
        <AccountingSelect
          label={t('journal.sort')}
          value={filters.sort}
          onChange={(sort) => set({ sort: sort as JournalFilters['sort'] })}
          options={[
            { value: 'newest', label: t('journal.newest') },
            { value: 'oldest', label: t('journal.oldest') },
            { value: 'amount', label: t('journal.largest') },
          ]}
        />
        <button type="button" className="acc-reset" onClick={() => onChange(DEFAULT_JOURNAL_FILTERS)}>
          <RotateCcw size={14} aria-hidden="true" />
          {t('journal.clearFilters')}
        </button>
      </SectionFilterBar>
    </>
  );
}
