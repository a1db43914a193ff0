import { Eye, SearchCheck } from 'lucide-react';
import { useMemo } from 'react';
import { useT } from '../../../../core/i18n/useT';
import type { SectionColumn } from '../../../../core/section/SectionColumn';
import { SectionTable } from '../../../../core/section/SectionTable';
import { InfoHint } from '../../../../core/ui/InfoHint';
import type { JournalEntry, LedgerAccount } from '../../model/LedgerRecords';
import { entryAmount } from '../../rules/entryRules';
import { formatMoney, formatShortDate } from '../accountingFormats';
import { EntryStatusBadge } from '../EntryStatusBadge';
import { entrySourceLabel } from '../ledgerLabels';
import { entryAccounts } from './journalView';

export interface JournalTableProps {
  rows: readonly JournalEntry[];
  accounts: readonly LedgerAccount[];
  onOpen: (entry: JournalEntry) => void;
}

export function JournalTable({ rows, accounts, onOpen }: JournalTableProps) {
  const { t, language } = useT('accounting');
  const columns = useMemo<SectionColumn<JournalEntry>[]>(() => {
    const accountsById = new Map(accounts.map((account) => [account.id, account]));
    return [
      {
        key: 'entry',
        header: t('journal.entry'),
        cell: (entry) => (
          <>
            <strong className="mono">{entry.number}</strong>
            <small>{formatShortDate(entry.date)}</small>
          </>
        ),
      },
      {
        key: 'description',
        header: t('journal.description'),
        cell: (entry) => (
          <>
            {entry.description}
            <small>
              {entrySourceLabel(entry)}
              {entry.linkedLabel ? ` · ${entry.linkedLabel}` : ''}
            </small>
          </>
        ),
      },
      {
        key: 'accounts',
        header: (
          <>
            {t('journal.accounts')}
            <InfoHint label={t('journal.accounts')} text={t('journal.accountsHint')} />
          </>
        ),
        cellTitle: (entry) => {
          const { from, to } = entryAccounts(entry, accountsById);
          return t('journal.fromTo', { from: from ?? t('journal.unknown'), to: to ?? t('journal.unknown') });
        },
        cell: (entry) => {
          const { from, to, moreLines } = entryAccounts(entry, accountsById);
          return (
            <>
              {from ?? t('journal.unknown')} → {to ?? t('journal.unknown')}
              {moreLines > 0 && <small>{t('journal.moreLines', { count: moreLines })}</small>}
            </>
          );
        },
      },
      { key: 'amount', header: t('journal.amount'), className: 'acc-amount', cell: (entry) => formatMoney(entryAmount(entry)) },
      { key: 'status', header: t('journal.status'), cell: (entry) => <EntryStatusBadge entry={entry} /> },
      {
        key: 'actions',
        header: t('journal.actions'),
        actions: true,
        className: 'acc-actions-column',
        cell: (entry) =>
          entry.status === 'Draft' ? (
            <button type="button" className="acc-row-action acc-row-action--primary" aria-label={`${t('journal.review')} ${entry.number}`} onClick={() => onOpen(entry)}>
              <SearchCheck size={14} aria-hidden="true" />
              {t('journal.review')}
            </button>
          ) : (
            <button type="button" className="acc-row-action" aria-label={`${t('journal.view')} ${entry.number}`} onClick={() => onOpen(entry)}>
              <Eye size={14} aria-hidden="true" />
              {t('journal.view')}
            </button>
          ),
      },
    ];
  }, [t, language, accounts, onOpen]);
  return <SectionTable className="acc-table" frameClassName="panel" rowClassName="acc-clickable" rows={rows} columns={columns} rowKey={(entry) => entry.id} onActivate={onOpen} />;
}
