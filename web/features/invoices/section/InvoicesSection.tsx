import { FilePlus2 } from 'lucide-react';
import { useCallback, useEffect, useMemo, useState } from 'react';
import { PdfPreviewDialog } from '../../../core/documents/PdfPreviewDialog';
import { useT } from '../../../core/i18n/useT';
import { useBusinessName } from '../../../core/session/useBusinessName';
import { useStore } from '../../../core/session/useStore';
import type { IntentProps, OnNavigate } from '../../../core/suite/SectionIntent';
import { useShellToast } from '../../../core/suite/useShellToast';
import { EditInvoiceDialog } from '../components/EditInvoiceDialog';
import { IssueInvoiceDialog } from '../components/IssueInvoiceDialog';
import { invoicePdfFileName } from '../document/invoicePdfFileName';
import type { InvoiceDocumentVariant } from '../document/InvoiceDocumentInput';
import { renderInvoiceDocument } from '../document/renderInvoiceDocument';
import { RecordPaymentDialog } from '../drawer/RecordPaymentDialog';
import { InvoiceForm } from '../form/InvoiceForm';
import type { Invoice } from '../model/Invoice';
import { DEFAULT_INVOICE_FILTERS, type InvoiceFilters } from '../rules/InvoiceFilters';
import { invoiceKpis } from '../rules/invoiceKpis';
import { applyInvoiceIntent } from './applyInvoiceIntent';
import { InvoiceDrawerPanel } from './InvoiceDrawerPanel';
import { InvoiceEmptyState } from './InvoiceEmptyState';
import { InvoiceFilterBar } from './InvoiceFilterBar';
import { InvoiceInsightPanel } from './InvoiceInsightPanel';
import { filteredInvoices, invoicePage, shownForStatus } from './invoiceListView';
import { InvoiceMetrics } from './InvoiceMetrics';
import { InvoiceTable } from './InvoiceTable';
import { InvoiceTabs } from './InvoiceTabs';
import { useInvoiceActions } from './useInvoiceActions';
import { useFormProducts } from './useFormProducts';
import { useInvoicesData } from './useInvoicesData';
import { PageHeading } from '../../../core/ui/PageHeading';

export interface InvoicesSectionProps extends IntentProps {
  onNavigate?: OnNavigate;
}

const SKELETON_ROWS = [0, 1, 2, 3, 4];

export function InvoicesSection({ intent, onIntentHandled, onNavigate }: InvoicesSectionProps) {
  const { t } = useT('invoices');
  const { currentStore } = useStore();
  const business = useBusinessName();
  const data = useInvoicesData();
  const formProducts = useFormProducts();
  const { show, toast } = useShellToast();
  const [filters, setFilters] = useState<InvoiceFilters>(DEFAULT_INVOICE_FILTERS);
  const [requestedPage, setPage] = useState(1);
  // A new invoice's form is mounted only while open, so each one starts fresh; the preset customer goes with it.
  const [newForm, setNewForm] = useState<{ customerId?: string } | null>(null);
  const [draftFormId, setDraftFormId] = useState<string | null>(null);
  const [drawerId, setDrawerId] = useState<string | null>(null);
  const [editId, setEditId] = useState<string | null>(null);
  const [paymentId, setPaymentId] = useState<string | null>(null);
  const [issueId, setIssueId] = useState<string | null>(null);
  const [pdfId, setPdfId] = useState<string | null>(null);
  const [busyId, setBusyId] = useState<string | null>(null);
  const [sending, setSending] = useState(false);

  const actions = useInvoiceActions({ data, show, setBusyId, setSending, openPayment: (invoice) => setPaymentId(invoice.id) });
  const byId = useCallback((id: string | null) => (id ? (data.invoices.find((invoice) => invoice.id === id) ?? null) : null), [data.invoices]);

  // A tab click only picks from the filtered list; the filtering and counting run when the other filters change.
  const { query, period, due, representativeId, sort, status } = filters;
  const view = useMemo(
    () => filteredInvoices(data.invoices, { query, period, due, representativeId, sort, status: 'All' }),
    [data.invoices, query, period, due, representativeId, sort],
  );
  const shown = useMemo(() => shownForStatus(view.filtered, status), [view.filtered, status]);
  const kpis = useMemo(() => invoiceKpis(data.invoices), [data.invoices]);
  const returnCounts = useMemo(() => {
    const counts = new Map<string, number>();
    for (const record of data.returns) counts.set(record.invoiceId, (counts.get(record.invoiceId) ?? 0) + 1);
    return counts;
  }, [data.returns]);
  const page = invoicePage(shown, requestedPage);

  const changeFilters = useCallback((change: Partial<InvoiceFilters>) => {
    setFilters((current) => ({ ...current, ...change }));
    setPage(1);
  }, []);
  const clearFilters = () => changeFilters(DEFAULT_INVOICE_FILTERS);

  useEffect(() => {
    if (!intent || data.status !== 'ready') return;
    const effect = applyInvoiceIntent(intent, data.invoices);
    if (effect.filters) changeFilters(effect.filters);
    if (effect.drawerId !== undefined) setDrawerId(effect.drawerId);
    if (effect.openForm) setNewForm(effect.openForm);
    onIntentHandled();
  }, [intent, data.status, data.invoices, changeFilters, onIntentHandled]);

  const openEdit = (invoice: Invoice) => {
    setDrawerId(null);
    if (invoice.status === 'Draft') setDraftFormId(invoice.id);
    else setEditId(invoice.id);
  };

  const editing = byId(editId);
  const paying = byId(paymentId);
  const issuing = byId(issueId);
  const previewing = byId(pdfId);
  const draftEditing = byId(draftFormId);
  const loading = data.status === 'loading';

  const renderPreview = (invoice: Invoice) => (variant?: string) =>
    renderInvoiceDocument({
      invoice,
      store: { ...currentStore, business },
      representative: data.representativeName(invoice.representativeId),
      variant: (variant ?? 'invoice') as InvoiceDocumentVariant,
    });

  return (
    <section className="page invoices-page">
      <PageHeading eyebrow={t('page.eyebrow')} title={t('page.title')} subtitle={t('page.subtitle', { store: currentStore.name })}>
        <button type="button" className="button button--primary" disabled={data.status !== 'ready'} onClick={() => setNewForm({})}>
          <FilePlus2 size={16} aria-hidden="true" />
          {t('page.newInvoice')}
        </button>
      </PageHeading>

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
      <InvoiceTabs status={filters.status} counts={view.counts} onStatus={(status) => changeFilters({ status })} />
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
            returnCount={(id) => returnCounts.get(id) ?? 0}
            onPage={setPage}
            onOpen={(invoice) => setDrawerId(invoice.id)}
            onOpenRepresentative={onNavigate && ((representativeId) => onNavigate('representatives', { section: 'representatives', action: 'show-representative', representativeId }))}
            onStatusChange={(invoice, status) => void actions.changeInvoiceStatus(invoice, status)}
            onIssue={(invoice) => setIssueId(invoice.id)}
            onPayment={(invoice) => setPaymentId(invoice.id)}
          />
        ) : (
          <InvoiceEmptyState none={data.invoices.length === 0} onNewInvoice={() => setNewForm({})} onClear={clearFilters} />
        )}
      </div>

      <InvoiceDrawerPanel
        data={data}
        actions={actions}
        invoice={byId(drawerId)}
        onNavigate={onNavigate}
        onClose={() => setDrawerId(null)}
        onEdit={openEdit}
        onSend={(invoice) => setIssueId(invoice.id)}
        onPdf={(invoice) => setPdfId(invoice.id)}
      />

      {issuing && (
        <IssueInvoiceDialog
          invoice={issuing}
          onCancel={() => setIssueId(null)}
          onIssue={async (withEmail) => {
            await actions.issueInvoice(issuing, withEmail);
            setIssueId(null);
          }}
        />
      )}
      {editing && (
        <EditInvoiceDialog
          invoice={editing}
          representatives={data.representatives}
          onClose={() => setEditId(null)}
          onSubmit={async (changes) => {
            await actions.submitEdit(editing, changes);
            setEditId(null);
          }}
        />
      )}
      {paying && (
        <RecordPaymentDialog
          invoice={paying}
          onClose={() => setPaymentId(null)}
          onSubmit={async (payment, key) => {
            await actions.submitPayment(paying, payment, key);
            setPaymentId(null);
          }}
        />
      )}
      {previewing && (
        <PdfPreviewDialog
          title={t('pdfPreview.title', { number: previewing.number })}
          subtitle={t('pdfPreview.subtitle', { customer: previewing.customerName })}
          variants={[
            { id: 'invoice', label: t('pdfPreview.invoice') },
            { id: 'delivery-packet', label: t('pdfPreview.deliveryPacket') },
          ]}
          filename={(variant) => invoicePdfFileName(previewing, (variant ?? 'invoice') as InvoiceDocumentVariant)}
          build={renderPreview(previewing)}
          onClose={() => setPdfId(null)}
          onDownloaded={() => show(t('toast.pdfDownloaded', { number: previewing.number }))}
        />
      )}
      {(newForm || draftEditing) && (
        <InvoiceForm
          key={draftEditing?.id ?? 'new'}
          open
          onClose={() => {
            setNewForm(null);
            setDraftFormId(null);
          }}
          service={data.formService}
          representatives={data.representatives}
          representativesUnavailable={data.unavailable.has('representatives')}
          products={formProducts.products}
          productsFailed={formProducts.failed}
          onRetryProducts={formProducts.retry}
          customerId={newForm?.customerId}
          draft={draftEditing ?? undefined}
          onSaved={(values, result, command, options) => void actions.afterNewInvoice(values, result, command, options)}
          onSaveDraft={draftEditing ? (changes, options) => actions.saveDraftEdit(draftEditing, changes, options) : undefined}
        />
      )}
      {toast}
    </section>
  );
}
