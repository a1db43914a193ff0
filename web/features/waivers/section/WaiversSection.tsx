import { Plus } from 'lucide-react';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useAllModuleLanguages } from '../../../core/i18n/useAllModuleLanguages';
import { useT } from '../../../core/i18n/useT';
import type { OnNavigate, SectionIntent } from '../../../core/suite/SectionIntent';
import { useShellToast } from '../../../core/suite/useShellToast';
import { useRecordActivity } from '../../../core/demo/useRecordActivity';
import { SectionFrame } from '../../../core/section/SectionFrame';
import { SectionRetryBanner } from '../../../core/section/SectionRetryBanner';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import type { WaiverRecord } from '../model/WaiverRecord';
import type { WaiverSignatureInput } from '../model/WaiverSignatureInput';
import { filterWaivers } from '../rules/filterWaivers';
import { DEFAULT_WAIVER_FILTERS, type WaiverFilters } from '../rules/WaiverFilters';
import { getWaiverTemplate } from '../templates/getWaiverTemplate';
import { SignWaiverDialog } from '../wizard/SignWaiverDialog';
import { WaiverWizard } from '../wizard/WaiverWizard';
import { useWaiversData } from './useWaiversData';
import { useWaiverStoreInfo } from './useWaiverStoreInfo';
import { WaiverDrawer } from './WaiverDrawer';
import { WaiverEmptyState } from './WaiverEmptyState';
import { WaiverFilterBar } from './WaiverFilterBar';
import { WaiverLibrary } from './WaiverLibrary';
import { WaiverMetrics } from './WaiverMetrics';
import { waiverDialog, type WaiverDialog } from './waiverDialog';
import { WaiverTable } from './WaiverTable';
import { WaiverTemplatePreview } from './WaiverTemplatePreview';
import '../../../styles/waivers.css';

export interface WaiversSectionProps {
  intent: SectionIntent | null;
  onIntentHandled: () => void;
  onNavigate?: OnNavigate;
}

export function WaiversSection({ intent, onIntentHandled, onNavigate }: WaiversSectionProps) {
  const { t, language } = useT('waivers');
  const data = useWaiversData();
  // Each document is written in its waiver's language, whatever the interface shows.
  useAllModuleLanguages();
  const store = useWaiverStoreInfo();
  const { show, toast } = useShellToast();
  const record = useRecordActivity();
  const [filters, setFilters] = useState<WaiverFilters>(DEFAULT_WAIVER_FILTERS);
  const [dialog, setDialog] = useState<WaiverDialog>(waiverDialog.none);
  // Stable, so the table's rows stay memoised while dialogs open and close.
  const openSign = useCallback((waiver: WaiverRecord) => setDialog((current) => waiverDialog.sign(current, waiver.id)), []);
  const openDrawer = useCallback((waiver: WaiverRecord) => setDialog(waiverDialog.drawer(waiver.id)), []);
  const ready = data.status === 'ready';
  const loading = data.status === 'loading';

  // Once per intent, and only once the list is there to act on.
  const handledIntent = useRef<SectionIntent | null>(null);
  useEffect(() => {
    if (!intent || !ready || handledIntent.current === intent) return;
    handledIntent.current = intent;
    if (intent.action === 'new-waiver') setDialog({ kind: 'wizard', invoiceId: intent.invoiceId === undefined ? undefined : String(intent.invoiceId) });
    if (intent.action === 'show-waiver' && data.waivers.some((waiver) => waiver.id === intent.waiverId)) setDialog((current) => (intent.waiverId ? waiverDialog.drawer(intent.waiverId) : waiverDialog.closeDrawer(current)));
    onIntentHandled();
  }, [intent, ready, data.waivers, onIntentHandled]);

  // The search matches template titles in the interface language, so a language change filters anew.
  const filtered = useMemo(() => filterWaivers(data.waivers, filters), [data.waivers, filters, language]);
  const rows = useMemo(() => (filters.tab === 'All' ? filtered : filtered.filter((waiver) => waiver.status === filters.tab)), [filtered, filters.tab]);
  const byId = (id: string | null) => data.waivers.find((waiver) => waiver.id === id) ?? null;
  const signing = byId(dialog.kind === 'sign' ? dialog.id : null);
  const previewTemplate = dialog.kind === 'preview' ? getWaiverTemplate(dialog.templateId, language) : null;

  const create = async (input: NewWaiverInput, collect: boolean) => {
    const created = await data.create(input);
    setDialog(waiverDialog.created(created.id, collect));
    if (!collect) show(t('toast.created', { number: created.number }));
    record('Waiver created', created.number);
  };
  const sign = async (waiver: WaiverRecord, input: WaiverSignatureInput) => {
    const signed = await data.sign(waiver, input);
    setDialog(waiverDialog.drawer(signed.id));
    show(t('toast.signed', { number: signed.number, name: signed.signerName ?? '' }));
    record('Waiver signed', signed.number);
  };
  const voidWaiver = async (waiver: WaiverRecord, reason: string) => {
    const voided = await data.void(waiver, reason);
    show(t('toast.voided', { number: voided.number }));
    record('Waiver voided', voided.number);
  };

  return (
    <SectionFrame
      as="div"
      className="wvr-page"
      heading={{ eyebrow: t('page.eyebrow'), title: t('page.title'), subtitle: t('page.description') }}
      actions={
        <button type="button" className="button button--primary" disabled={!ready} onClick={() => setDialog({ kind: 'wizard' })}>
          <Plus size={16} aria-hidden="true" />
          {t('page.newWaiver')}
        </button>
      }
    >
      {data.status === 'error' && (
        <SectionRetryBanner className="wvr-banner" iconSize={18} retryLabel={t('page.retry')} onRetry={() => void data.refresh()}>
          <div>
            <strong>{t('page.loadFailed')}</strong> {data.error} {t('page.templatesStillWork')}
          </div>
        </SectionRetryBanner>
      )}
      <WaiverMetrics waivers={data.waivers} loading={loading} onShowPending={() => setFilters({ ...filters, tab: 'Pending signature' })} />
      <WaiverLibrary waivers={data.waivers} canUse={ready} onPreview={(templateId) => setDialog({ kind: 'preview', templateId })} onUse={(templateId) => setDialog({ kind: 'wizard', templateId })} />
      <WaiverFilterBar filters={filters} onChange={setFilters} onClear={() => setFilters(DEFAULT_WAIVER_FILTERS)} filtered={filtered} shownCount={rows.length} />
      {loading ? (
        <div className="panel" role="status" aria-busy="true" aria-label={t('table.loading')}>
          {[0, 1, 2, 3].map((bar) => (
            <div key={bar} className="wvr-skeleton" />
          ))}
        </div>
      ) : rows.length > 0 ? (
        <WaiverTable waivers={rows} onOpen={openDrawer} onSign={openSign} />
      ) : (
        <WaiverEmptyState anyWaivers={data.waivers.length > 0} onClear={() => setFilters(DEFAULT_WAIVER_FILTERS)} onNew={() => setDialog({ kind: 'wizard' })} />
      )}
      <WaiverDrawer
        waiver={byId(waiverDialog.drawerId(dialog))}
        store={store}
        onClose={() => setDialog(waiverDialog.closeDrawer)}
        onSign={openSign}
        onVoid={voidWaiver}
        onOpenInvoice={onNavigate ? (invoiceNumber) => onNavigate('invoices', { section: 'invoices', action: 'show-invoice', invoiceId: invoiceNumber }) : undefined}
        onNotice={show}
      />
      {previewTemplate && (
        <WaiverTemplatePreview
          template={previewTemplate}
          store={store}
          canUse={ready}
          onNotice={show}
          onClose={() => setDialog(waiverDialog.none)}
          onUse={() => setDialog({ kind: 'wizard', templateId: previewTemplate.id })}
        />
      )}
      {dialog.kind === 'wizard' && (
        <WaiverWizard
          invoices={data.invoices}
          store={store}
          presetTemplateId={dialog.templateId}
          presetInvoiceId={dialog.invoiceId}
          onClose={() => setDialog(waiverDialog.none)}
          onSubmit={create}
        />
      )}
      {signing && <SignWaiverDialog waiver={signing} store={store} onClose={() => setDialog(waiverDialog.closeSign)} onSubmit={(input) => sign(signing, input)} />}
      {toast}
    </SectionFrame>
  );
}
