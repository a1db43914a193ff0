import { FilePlus2 } from 'lucide-react';
import { useCallback, useEffect, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionFrame } from '../../../core/section/SectionFrame';
import { useStore } from '../../../core/session/useStore';
import type { IntentProps, OnNavigate } from '../../../core/suite/SectionIntent';
import { useShellToast } from '../../../core/suite/useShellToast';
import { applyInvoiceIntent } from './applyInvoiceIntent';
import { invoiceDialog, type InvoiceDialog } from './invoiceDialog';
import { InvoiceDialogs } from './InvoiceDialogs';
import { InvoiceDrawerPanel } from './InvoiceDrawerPanel';
import { InvoiceEmptyState } from './InvoiceEmptyState';
import { InvoiceFilterBar } from './InvoiceFilterBar';
import { InvoiceInsightPanel } from './InvoiceInsightPanel';
import type { InvoiceLinks } from './InvoiceLinks';
import { InvoiceMetrics } from './InvoiceMetrics';
import { InvoiceTable } from './InvoiceTable';
import { InvoiceTabs } from './InvoiceTabs';
import { useInvoiceActions } from './useInvoiceActions';
import { useInvoiceListView } from './useInvoiceListView';
import { useFormProducts } from './useFormProducts';
import { useInvoicesData } from './useInvoicesData';
import '../../../styles/invoices/invoices.css';

export interface InvoicesSectionProps extends IntentProps {
  onNavigate?: OnNavigate;
  links: InvoiceLinks;
}

const SKELETON_ROWS = [0, 1, 2, 3, 4];

export function InvoicesSection({ intent, onIntentHandled, onNavigate, links }: InvoicesSectionProps) {
  const { t } = useT('invoices');
  const { currentStore } = useStore();
  const data = useInvoicesData(links);
  const formProducts = useFormProducts();
  const { show, toast } = useShellToast();
  const listView = useInvoiceListView(data.invoices);
  const { filters, changeFilters, clearFilters, shown, kpis, page, setPage } = listView;
  const [dialog, setDialog] = useState<InvoiceDialog>(invoiceDialog.none);
  const [busyId, setBusyId] = useState<string | null>(null);
  const [sending, setSending] = useState(false);

  const openPayment = (invoice: { id: string }) => setDialog((current) => invoiceDialog.over(current, 'payment', invoice.id));
  const actions = useInvoiceActions({ data, show, setBusyId, setSending, openPayment });
  const byId = useCallback((id: string | null) => (id ? (data.invoices.find((invoice) => invoice.id === id) ?? null) : null), [data.invoices]);

  useEffect(() => {
    if (!intent || data.status !== 'ready') return;
    const effect = applyInvoiceIntent(intent, data.invoices);
    if (effect.filters) changeFilters(effect.filters);
    const { drawerId, openForm } = effect;
    if (drawerId !== undefined) setDialog((current) => (drawerId ? invoiceDialog.drawer(drawerId) : invoiceDialog.closeDrawer(current)));
    if (openForm) setDialog({ kind: 'new', ...openForm });
    onIntentHandled();
  }, [intent, data.status, data.invoices, changeFilters, onIntentHandled]);

  const loading = data.status === 'loading';

  return (
    <SectionFrame
      className="invoices-page"
      heading={{ eyebrow: t('page.eyebrow'), title: t('page.title'), subtitle: t('page.subtitle', { store: currentStore.name }) }}
      actions={
        <button type="button" className="button button--primary" disabled={data.status !== 'ready'} onClick={() => setDialog({ kind: 'new' })}>
          <FilePlus2 size={16} aria-hidden="true" />
          {t('page.newInvoice')}
        </button>
      }
    >

      {data.status === 'error' && (
        <div className="inv-banner" role="alert">
          <div>
            <strong>{t('page.loadFailed')}</strong> <span>{data.error}</span>
          </div>
          <button type="button" className="button button--secondary button--sm" onClick={() => void data.refresh()}>
            {t('page.retry')}
          </button>
        </div>
      )}

      <InvoiceMetrics
        kpis={kpis}
        loading={loading}
        onOverdue={() => changeFilters({ status: 'Overdue' })}
        onDueSoon={() => changeFilters({ status: 'All', due: 'next7' })}
      />
      <InvoiceInsightPanel
        invoices={data.invoices}
        sending={sending}
        onFilter={(status) => changeFilters({ status })}
        onDueSoon={() => changeFilters({ status: 'All', due: 'next7' })}
        onSendReminders={(list) => void actions.sendReminders(list)}
      />
      <InvoiceTabs status={filters.status} counts={listView.counts} onStatus={(status) => changeFilters({ status })} />
      <InvoiceFilterBar filters={filters} representatives={data.representatives} resultCount={shown.length} onChange={changeFilters} onClear={clearFilters} />

      <div className="panel">
        {loading ? (
          <div className="inv-skeleton-list" aria-busy="true" aria-label={t('table.loading')}>
            {SKELETON_ROWS.map((row) => (
              <div key={row} className="inv-skeleton" />
            ))}
          </div>
        ) : page.rows.length > 0 ? (
          <InvoiceTable
            page={page}
            busyId={busyId}
            representativeName={data.representativeName}
            returnCount={(id) => data.returns.of(id).length}
            onPage={setPage}
            onOpen={(invoice) => setDialog(invoiceDialog.drawer(invoice.id))}
            onOpenRepresentative={onNavigate && ((representativeId) => onNavigate('representatives', { section: 'representatives', action: 'show-representative', representativeId }))}
            onStatusChange={(invoice, status) => void actions.changeInvoiceStatus(invoice, status)}
            onIssue={(invoice) => setDialog((current) => invoiceDialog.over(current, 'issue', invoice.id))}
            onPayment={openPayment}
          />
        ) : (
          <InvoiceEmptyState none={data.invoices.length === 0} onNewInvoice={() => setDialog({ kind: 'new' })} onClear={clearFilters} />
        )}
      </div>

      <InvoiceDrawerPanel
        data={data}
        actions={actions}
        invoice={byId(invoiceDialog.drawerId(dialog))}
        onNavigate={onNavigate}
        onClose={() => setDialog(invoiceDialog.closeDrawer)}
        onEdit={(invoice) => setDialog(invoiceDialog.edit(invoice))}
        onSend={(invoice) => setDialog((current) => invoiceDialog.over(current, 'issue', invoice.id))}
        onPdf={(invoice) => setDialog((current) => invoiceDialog.over(current, 'pdf', invoice.id))}
      />

      <InvoiceDialogs dialog={dialog} setDialog={setDialog} byId={byId} data={data} actions={actions} formProducts={formProducts} show={show} />
      {toast}
    </SectionFrame>
  );
}
