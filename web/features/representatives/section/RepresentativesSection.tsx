import { Download, UserPlus } from 'lucide-react';
import { useEffect, useMemo, useRef, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionFrame } from '../../../core/section/SectionFrame';
import type { OnNavigate, SectionIntent } from '../../../core/suite/SectionIntent';
import { useShellToast } from '../../../core/suite/useShellToast';
import type { Representative } from '../model/Representative';
import type { RepSale } from '../model/RepActivity';
import { exportRepresentatives } from './exportRepresentatives';
import { RepresentativeDrawer } from './RepresentativeDrawer';
import { RepresentativeFilters } from './RepresentativeFilters';
import { RepresentativeForm } from './RepresentativeForm';
import { RepresentativeMetrics } from './RepresentativeMetrics';
import { representativeRows, shownRows, teamFigures, DEFAULT_REP_QUERY, type RepQuery } from './representativesView';
import { RepresentativeEmptyState } from './RepresentativeEmptyState';
import { RepresentativeSkeleton } from './RepresentativeSkeleton';
import { RepresentativeTable } from './RepresentativeTable';
import { useRepresentativesData } from './useRepresentativesData';
import { drawerFormDialog, type DrawerFormDialog } from '../../../core/section/drawerFormDialog';
import '../../../styles/representatives.css';

interface Props {
  intent: SectionIntent | null;
  onIntentHandled: () => void;
  onNavigate?: OnNavigate;
}

export function RepresentativesSection({ intent, onIntentHandled, onNavigate }: Props) {
  const { t, locale } = useT('representatives');
  const data = useRepresentativesData();
  const { show: showToast, toast } = useShellToast();
  const [query, setQuery] = useState<RepQuery>(DEFAULT_REP_QUERY);
  const [dialog, setDialog] = useState<DrawerFormDialog>(drawerFormDialog.none);
  const { representatives, sales, returns, status } = data;
  const activity = useMemo(() => ({ sales, returns }), [sales, returns]);
  const rows = useMemo(() => representativeRows(representatives, activity, query.period), [representatives, activity, query.period]);
  const shown = useMemo(() => shownRows(rows, query, locale), [rows, query, locale]);
  const figures = useMemo(() => teamFigures(rows), [rows]);
  const selected = representatives.find((r) => r.id === dialog.drawerId) ?? null;
  const editing = dialog.form?.editId ? (representatives.find((r) => r.id === dialog.form?.editId) ?? null) : null;
  const loading = status === 'loading';

  const handledIntent = useRef<SectionIntent | null>(null);
  useEffect(() => {
    if (!intent || handledIntent.current === intent || status !== 'ready') return;
    handledIntent.current = intent;
    if (intent.action === 'show-representative' && intent.representativeId) {
      setQuery((current) => ({ ...current, tab: 'all' }));
      setDialog(drawerFormDialog.drawer(intent.representativeId));
    }
    onIntentHandled();
  }, [intent, status, onIntentHandled]);

  const submit = async (values: Parameters<typeof data.create>[0]) => {
    if (editing) {
      const saved = await data.update(editing, values);
      showToast(t('toast.saved', { name: saved.name }));
    } else {
      const created = await data.create(values);
      showToast(t('toast.added', { name: created.name }));
    }
    setDialog(drawerFormDialog.closeForm);
  };

  const toggleStatus = async (representative: Representative) => {
    const next = representative.status === 'Active' ? 'Inactive' : 'Active';
    await data.setStatusOf(representative, next);
    showToast(t(next === 'Active' ? 'toast.nowActive' : 'toast.nowInactive', { name: representative.name }));
  };

  const remove = async (representative: Representative) => {
    await data.remove(representative);
    setDialog(drawerFormDialog.closeDrawer);
    showToast(t('toast.deleted', { name: representative.name }));
  };

  const exportCsv = async () => {
    try {
      if (await exportRepresentatives(shown, query.period)) showToast(t('toast.exported', { count: shown.length }));
    } catch {
      showToast(t('toast.exportFailed'), 'error');
    }
  };

  const openInvoice = onNavigate ? (sale: RepSale) => onNavigate('invoices', { section: 'invoices', action: 'show-invoice', invoiceId: sale.invoiceNumber || sale.id }) : undefined;
  const viewAll = onNavigate ? (representative: Representative) => onNavigate('invoices', { section: 'invoices', action: 'filter-representative', representativeId: representative.id }) : undefined;
  const openNew = () => setDialog((current) => drawerFormDialog.form(current, null));
  const openEdit = (representative: Representative) => setDialog((current) => drawerFormDialog.form(current, representative.id));

  return (
    <SectionFrame
      className="rep-page"
      heading={{ eyebrow: t('page.eyebrow'), title: t('page.title'), subtitle: t('page.subtitle') }}
      actions={
        <>
          <button type="button" className="button button--secondary" disabled={loading || shown.length === 0} onClick={() => void exportCsv()}>
            <Download size={16} aria-hidden="true" />
            {t('page.exportCsv')}
          </button>
          <button type="button" className="button button--primary" disabled={status !== 'ready'} onClick={openNew}>
            <UserPlus size={16} aria-hidden="true" />
            {t('page.newRep')}
          </button>
        </>
      }
    >

      {status === 'error' && (
        <div className="rep-banner" role="alert">
          <span>
            {t('page.loadFailed')} {data.error}
          </span>
          <button type="button" className="button button--secondary button--sm" onClick={() => void data.refresh()}>
            {t('page.retry')}
          </button>
        </div>
      )}

      <RepresentativeMetrics figures={figures} period={query.period} loading={loading} />
      <RepresentativeFilters query={query} representatives={representatives} shown={shown.length} onChange={(change) => setQuery((current) => ({ ...current, ...change }))} />

      <section className="panel rep-table-panel">
        {loading ? (
          <RepresentativeSkeleton />
        ) : shown.length > 0 ? (
          <RepresentativeTable rows={shown} onOpen={(representative) => setDialog(drawerFormDialog.drawer(representative.id))} onEdit={openEdit} />
        ) : (
          <RepresentativeEmptyState hasRepresentatives={representatives.length > 0} onClear={() => setQuery(DEFAULT_REP_QUERY)} onNew={openNew} />
        )}
      </section>

      <RepresentativeDrawer
        representative={selected}
        activity={activity}
        period={query.period}
        onClose={() => setDialog(drawerFormDialog.closeDrawer)}
        onOpenInvoice={openInvoice}
        onViewAllInvoices={viewAll}
        onEdit={openEdit}
        onToggleStatus={toggleStatus}
        onDelete={remove}
      />
      {dialog.form && <RepresentativeForm representative={editing} existing={representatives} onClose={() => setDialog(drawerFormDialog.closeForm)} onSubmit={submit} />}
      {toast}
    </SectionFrame>
  );
}
