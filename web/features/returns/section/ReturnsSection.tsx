import { Plus, RotateCcw } from 'lucide-react';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { createPdfBlob } from '../../../core/documents/createPdfBlob';
import { PdfPreviewDialog } from '../../../core/documents/PdfPreviewDialog';
import { useT } from '../../../core/i18n/useT';
import { SectionFrame } from '../../../core/section/SectionFrame';
import { SectionRetryBanner } from '../../../core/section/SectionRetryBanner';
import { useStore } from '../../../core/session/useStore';
import type { OnNavigate, SectionIntent } from '../../../core/suite/SectionIntent';
import { useShellToast } from '../../../core/suite/useShellToast';
import { returnReceiptDocument, returnReceiptFileName } from '../document/returnReceiptDocument';
import { ReturnDrawer } from '../drawer/ReturnDrawer';
import { DEFAULT_RETURN_FILTERS, type ReturnFilters } from '../model/ReturnFilters';
import type { ReturnRecord } from '../model/ReturnRecord';
import { filterReturns } from '../rules/filterReturns';
import { AWAITING_INSPECTION_STAGE, returnMetrics } from '../rules/returnMetrics';
import { returnStage } from '../rules/returnStage';
import { returnStageCounts } from '../rules/returnStageCounts';
import { ReturnWizard } from '../wizard/ReturnWizard';
import { ReturnFilterBar } from './ReturnFilterBar';
import { ReturnMetrics } from './ReturnMetrics';
import { returnDialog, type ReturnDialog } from './returnDialog';
import { ReturnTable } from './ReturnTable';
import { useReturnActions } from './useReturnActions';
import { useReturnsData } from './useReturnsData';
import '../../../styles/returns.css';

interface Props {
  intent: SectionIntent | null;
  onIntentHandled: () => void;
  onNavigate?: OnNavigate;
}


export function ReturnsSection({ intent, onIntentHandled, onNavigate }: Props) {
  const { t } = useT('returns');
  const { currentStore } = useStore();
  const data = useReturnsData();
  const { show, toast } = useShellToast();
  const [filters, setFilters] = useState<ReturnFilters>(DEFAULT_RETURN_FILTERS);
  const [dialog, setDialog] = useState<ReturnDialog>(returnDialog.none);
  const openDrawer = useCallback((id: string) => setDialog(returnDialog.drawer(id)), []);
  const onCreated = useCallback((created: ReturnRecord) => openDrawer(created.id), [openDrawer]);
  const actions = useReturnActions(data, show, onCreated);

  const filtered = useMemo(() => filterReturns(data.returns, filters), [data.returns, filters]);
  const counts = useMemo(() => returnStageCounts(filtered), [filtered]);
  const rows = useMemo(() => (filters.stage === 'All' ? filtered : filtered.filter((record) => returnStage(record.status) === filters.stage)), [filtered, filters.stage]);
  const metrics = useMemo(() => returnMetrics(data.returns), [data.returns]);
  const shownId = returnDialog.drawerId(dialog);
  const shown = data.returns.find((record) => record.id === shownId) ?? null;
  const receiptFor = dialog.kind === 'receipt' ? dialog.record : null;
  const ready = data.status === 'ready';

  const handled = useRef<SectionIntent | null>(null);
  useEffect(() => {
    if (!intent || handled.current === intent || !ready) return;
    handled.current = intent;
    if (intent.action === 'new-return') setDialog({ kind: 'wizard', presetInvoiceId: intent.invoiceId === undefined ? null : String(intent.invoiceId) });
    if (intent.action === 'show-return' && data.returns.some((record) => record.id === intent.returnId)) setDialog((current) => (intent.returnId ? returnDialog.drawer(intent.returnId) : returnDialog.closeDrawer(current)));
    onIntentHandled();
  }, [intent, ready, data.returns, onIntentHandled]);

  const change = (next: Partial<ReturnFilters>) => setFilters((current) => ({ ...current, ...next }));
  const clear = () => setFilters(DEFAULT_RETURN_FILTERS);
  const openWizard = () => setDialog({ kind: 'wizard', presetInvoiceId: null });
  const openInvoice = onNavigate ? (invoiceNumber: string) => onNavigate('invoices', { section: 'invoices', action: 'show-invoice', invoiceId: invoiceNumber }) : undefined;
  const skuOf = (record: ReturnRecord) => data.catalog.find((product) => product.id === record.productId || product.sku === record.productId)?.sku;

  return (
    <SectionFrame
      className="ret-page"
      heading={{ eyebrow: t('page.eyebrow'), title: t('page.title'), subtitle: t('page.subtitle'), details: <p className="ret-policy-line">{t('policyNote')}</p> }}
      actions={
        <button type="button" className="button button--primary" disabled={!ready} onClick={openWizard}>
          <Plus size={16} aria-hidden="true" />
          {t('page.newReturn')}
        </button>
      }
    >

      {data.status === 'error' && (
        <SectionRetryBanner className="ret-banner" iconSize={16} retryLabel={t('page.retry')} onRetry={() => void data.refresh()}>
          <span>
            {t('page.loadFailed')} {data.error}
          </span>
        </SectionRetryBanner>
      )}
      {ready && data.catalogFailed && (
        <SectionRetryBanner className="ret-banner" iconSize={16} retryLabel={t('page.retry')} onRetry={() => void data.refresh()}>
          <span>{t('page.catalogFailed')}</span>
        </SectionRetryBanner>
      )}

      <ReturnMetrics metrics={metrics} loading={data.status === 'loading'} onShowAwaiting={() => change({ stage: AWAITING_INSPECTION_STAGE })} />
      <ReturnFilterBar filters={filters} counts={counts} visible={rows.length} onChange={change} onClear={clear} />

      <section className="panel ret-table-panel">
        {data.status === 'loading' ? (
          <div className="ret-skeleton" role="status" aria-busy="true" aria-label={t('page.loadingReturns')}>
            {[0, 1, 2, 3].map((bar) => (
              <span key={bar} />
            ))}
          </div>
        ) : rows.length > 0 ? (
          <ReturnTable rows={rows} onOpen={openDrawer} />
        ) : (
          <div className="empty-state">
            <RotateCcw size={24} aria-hidden="true" />
            <strong>{data.returns.length > 0 ? t('page.empty.noMatchTitle') : t('page.empty.noneTitle')}</strong>
            <p>{data.returns.length > 0 ? t('page.empty.noMatchText') : t('page.empty.noneText')}</p>
            {data.returns.length > 0 ? (
              <button type="button" className="button button--secondary" onClick={clear}>
                {t('page.empty.clear')}
              </button>
            ) : (
              <button type="button" className="button button--primary" disabled={!ready} onClick={openWizard}>
                {t('page.empty.newReturn')}
              </button>
            )}
          </div>
        )}
      </section>

      <ReturnDrawer
        record={shown}
        onClose={() => setDialog(returnDialog.closeDrawer)}
        onAction={actions.step}
        onHold={actions.hold}
        onDelete={(record) => actions.remove(record, () => setDialog(returnDialog.closeDrawer))}
        onOpenInvoice={openInvoice}
        onDownloadReceipt={(record) => setDialog((current) => returnDialog.receipt(current, record))}
      />
      {dialog.kind === 'wizard' && (
        <ReturnWizard
          invoices={data.invoices}
          returns={data.returns}
          catalog={data.catalog}
          presetInvoiceId={dialog.presetInvoiceId}
          onClose={() => setDialog(returnDialog.closeWizard)}
          onSubmit={actions.create}
        />
      )}
      {receiptFor && (
        <PdfPreviewDialog
          title={t('page.receipt.title', { number: receiptFor.number })}
          subtitle={t('page.receipt.subtitle', { customer: receiptFor.customerName })}
          filename={returnReceiptFileName(receiptFor)}
          build={() => createPdfBlob(returnReceiptDocument({ record: receiptFor, store: { name: currentStore.name, location: currentStore.location }, sku: skuOf(receiptFor) }))}
          onClose={() => setDialog(returnDialog.closeReceipt)}
          onDownloaded={() => show(t('page.toast.receiptDownloaded', { number: receiptFor.number }))}
        />
      )}
      {toast}
    </SectionFrame>
  );
}
