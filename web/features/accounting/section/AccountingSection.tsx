import { FilePlus2, Plus } from 'lucide-react';
import { useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionFrame } from '../../../core/section/SectionFrame';
import { SectionRetryBanner } from '../../../core/section/SectionRetryBanner';
import { SectionTabs } from '../../../core/section/SectionTabs';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import type { OnNavigate } from '../../../core/suite/SectionIntent';
import { useShellToast } from '../../../core/suite/useShellToast';
import type { JournalEntry } from '../model/LedgerRecords';
import { FinancialReportsTab } from '../reports/FinancialReportsTab';
import { DEFAULT_JOURNAL_FILTERS, type JournalFilters } from '../statements/filterJournal';
import type { ReportRange } from '../statements/statementRecords';
import { AccountDrawer } from './accounts/AccountDrawer';
import { ChartOfAccountsTab } from './accounts/ChartOfAccountsTab';
import { ACCOUNTING_SECTION_TABS, type AccountingSectionTab } from './accountingSectionTabs';
import { JournalEntryDrawer } from './journal/JournalEntryDrawer';
import { JournalEntryForm } from './journal/JournalEntryForm';
import { JournalTab } from './journal/JournalTab';
import { AccountingOverview } from './overview/AccountingOverview';
import { FiscalPeriodsTab } from './periods/FiscalPeriodsTab';
import { useAccountingData } from './useAccountingData';
import { useLedgerWrites } from './useLedgerWrites';
import '../../../styles/accounting.css';

export interface AccountingSectionProps {
  onNavigate?: OnNavigate;
}

/** The account drawer's target: nothing, a new account, or an account by id. */
type AccountTarget = { kind: 'none' } | { kind: 'new' } | { kind: 'account'; id: string };

export function AccountingSection({ onNavigate }: AccountingSectionProps) {
  const { t } = useT('accounting');
  const data = useAccountingData();
  const session = useApiSession();
  const { currentStore } = useStore();
  const { show, toast } = useShellToast();
  const [tab, setTab] = useState<AccountingSectionTab>('overview');
  const [filters, setFilters] = useState<JournalFilters>(DEFAULT_JOURNAL_FILTERS);
  const [entryId, setEntryId] = useState<string | null>(null);
  const [formOpen, setFormOpen] = useState(false);
  const [editing, setEditing] = useState<JournalEntry | null>(null);
  const [accountTarget, setAccountTarget] = useState<AccountTarget>({ kind: 'none' });
  const ready = data.status === 'ready';
  const closeForm = () => {
    setFormOpen(false);
    setEditing(null);
  };
  const writes = useLedgerWrites(data, show, { showEntry: setEntryId, closeForm, showAccount: (id) => setAccountTarget({ kind: 'account', id }) });

  // Looked up after every read: an entry deleted elsewhere closes its drawer.
  const shownEntry = data.entries.find((entry) => entry.id === entryId) ?? null;
  const shownAccount = accountTarget.kind === 'account' ? (data.accounts.find((account) => account.id === accountTarget.id) ?? null) : null;
  const drafts = data.entries.filter((entry) => entry.status === 'Draft').length;
  const openEntry = (entry: JournalEntry) => setEntryId(entry.id);
  const newEntry = () => {
    setEditing(null);
    setFormOpen(true);
  };
  const showJournal = (next: JournalFilters) => {
    setFilters(next);
    setTab('journal');
  };
  const drill = (code: string, range: ReportRange) => {
    const account = data.accounts.find((candidate) => candidate.code === code);
    if (account) showJournal({ ...DEFAULT_JOURNAL_FILTERS, tab: 'Posted', accountId: account.id, preset: 'custom', from: range.from, to: range.to });
  };
  const linkedOpener = (entry: JournalEntry): ((entry: JournalEntry) => void) | null => {
    if (!onNavigate || !entry.linkedLabel) return null;
    if (entry.linkedType === 'invoice' || entry.linkedType === 'invoice_payment')
      return (linked) => onNavigate('invoices', { section: 'invoices', action: 'show-invoice', invoiceId: linked.linkedLabel ?? '' });
    if (entry.linkedType === 'credit_memo' && !session && entry.linkedId)
      return (linked) => onNavigate('returns', { section: 'returns', action: 'show-return', returnId: linked.linkedId ?? '' });
    return null;
  };

  return (
    <SectionFrame
      as="div"
      className="acc-page"
      heading={{ eyebrow: t('page.eyebrow'), title: t('page.title'), subtitle: t('page.subtitle', { store: currentStore.name }) }}
      actions={
        <>
          {tab === 'accounts' && (
            <button type="button" className="button button--secondary" disabled={!ready} onClick={() => setAccountTarget({ kind: 'new' })}>
              <Plus size={16} aria-hidden="true" />
              {t('page.newAccount')}
            </button>
          )}
          <button type="button" className="button button--primary" disabled={!ready} onClick={newEntry}>
            <FilePlus2 size={16} aria-hidden="true" />
            {t('page.newEntry')}
          </button>
        </>
      }
    >
      {data.status === 'error' && (
        <SectionRetryBanner className="acc-banner" iconSize={18} retryLabel={t('page.retry')} onRetry={() => void data.refresh()}>
          <div>
            <strong>{t('page.loadError')}</strong> {data.error}
          </div>
        </SectionRetryBanner>
      )}
      <SectionTabs
        className="acc-section-tabs"
        label={t('page.sections')}
        tabs={ACCOUNTING_SECTION_TABS.map((value) => ({
          value,
          label: t(`tabs.${value}`),
          count: value === 'journal' && drafts > 0 ? drafts : undefined,
          title: value === 'journal' && drafts > 0 ? t('page.draftsCount', { count: drafts }) : undefined,
        }))}
        selected={tab}
        onSelect={setTab}
        countAs="span"
        countClassName="acc-count"
      />
      {tab === 'overview' && (
        <AccountingOverview
          data={data}
          onOpenEntry={openEntry}
          onShowDrafts={() => showJournal({ ...DEFAULT_JOURNAL_FILTERS, tab: 'Draft' })}
          onShowPeriods={() => setTab('periods')}
          onShowJournal={() => setTab('journal')}
          onNewEntry={newEntry}
        />
      )}
      {tab === 'journal' && <JournalTab data={data} filters={filters} onFilters={setFilters} onOpen={openEntry} onNew={newEntry} />}
      {tab === 'accounts' && <ChartOfAccountsTab data={data} onOpen={(account) => setAccountTarget({ kind: 'account', id: account.id })} onNew={() => setAccountTarget({ kind: 'new' })} />}
      {tab === 'reports' && <FinancialReportsTab data={data} store={{ name: currentStore.name, location: currentStore.location }} onNotice={show} onDrill={drill} />}
      {tab === 'periods' && <FiscalPeriodsTab data={data} onNotice={show} />}
      {formOpen && (
        <JournalEntryForm
          draft={editing}
          accounts={data.accounts}
          periods={data.periods}
          onClose={closeForm}
          onSubmit={(input) => (editing ? writes.updateDraft(editing, input) : writes.createEntry(input))}
        />
      )}
      <JournalEntryDrawer
        entry={shownEntry}
        entries={data.entries}
        accounts={data.accounts}
        periods={data.periods}
        onClose={() => setEntryId(null)}
        onPost={writes.postDraft}
        onEdit={(draft) => {
          setEntryId(null);
          setEditing(draft);
          setFormOpen(true);
        }}
        onDelete={writes.deleteDraft}
        onReverse={writes.reverseEntry}
        onOpenEntry={setEntryId}
        onOpenLinked={shownEntry ? linkedOpener(shownEntry) : null}
      />
      <AccountDrawer
        open={accountTarget.kind === 'new' || shownAccount !== null}
        account={shownAccount}
        accounts={data.accounts}
        entries={data.entries}
        onClose={() => setAccountTarget({ kind: 'none' })}
        onSave={writes.saveAccount}
        onToggleActive={writes.toggleAccount}
        onOpenEntry={(entry) => {
          setAccountTarget({ kind: 'none' });
          setEntryId(entry.id);
        }}
      />
      {toast}
    </SectionFrame>
  );
}
