import { AlertTriangle, ArrowLeftRight, History, MapPin, PackageSearch, Settings2, Truck, Undo2 } from 'lucide-react';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { IntentProps, SectionIntent } from '../../../core/suite/SectionIntent';
import { useShellToast } from '../../../core/suite/useShellToast';
import { endpointText } from '../model/endpointText';
import { formatUnits } from '../model/formatUnits';
import type { TransitMovement } from '../model/TransitMovement';
import { MoveDialog } from '../move/MoveDialog';
import type { MovePreset } from '../move/MovePreset';
import { useTransit } from '../provider/useTransit';
import { FilteredEmptyState } from './FilteredEmptyState';
import { HistoryTable } from './HistoryTable';
import { HoldingsTable } from './HoldingsTable';
import { LocationsManager } from './LocationsManager';
import { ProductTransitHistory } from './ProductTransitHistory';
import { TransitFilterBar } from './TransitFilterBar';
import { TransitLocationCards } from './TransitLocationCards';
import { transitDialog, type TransitDialog } from './transitDialog';
import { actorsOf, categoriesOf, CLEAR_FILTERS, historyRows, holdingRows, transitMetrics, type TransitFilters } from './transitSectionRules';
import { MetricCard } from '../../../core/section/MetricCard';
import { SectionTabs } from '../../../core/section/SectionTabs';
import { SectionFrame } from '../../../core/section/SectionFrame';
import '../../../styles/transit.css';

type Tab = 'holdings' | 'history';

/** What the current store has in transit and everything that moved. */
export function TransitSection({ intent, onIntentHandled }: IntentProps) {
  const { t } = useT('transit');
  const transit = useTransit();
  const { show, toast } = useShellToast();
  const [tab, setTab] = useState<Tab>('holdings');
  const [filters, setFilters] = useState<TransitFilters>(CLEAR_FILTERS);
  const [dialog, setDialog] = useState<TransitDialog>(transitDialog.none);
  // Stable, so the tables' rows stay memoised while a dialog opens and closes.
  const startMove = useCallback((preset: MovePreset) => setDialog((current) => transitDialog.move(current, preset)), []);
  const showHistory = useCallback((productId: string) => setDialog(transitDialog.history(productId)), []);
  const closeMove = () => setDialog(transitDialog.closeMove);
  const { balances, movements, product } = transit;
  // Ages are counted from when the lists last changed, so the rows below are derived once per change.
  const now = useMemo(() => Date.now(), [balances, movements]);

  const applied = useRef<SectionIntent | null>(null);
  useEffect(() => {
    if (!intent || applied.current === intent) return;
    applied.current = intent;
    setTab(intent.action === 'show-shipment' ? 'history' : 'holdings');
    setFilters((current) => ({ ...current, search: '' }));
    onIntentHandled();
  }, [intent, onIntentHandled]);

  const change = (next: Partial<TransitFilters>) => setFilters((current) => ({ ...current, ...next }));
  const clear = () => setFilters(CLEAR_FILTERS);
  const holdings = useMemo(() => holdingRows(balances, filters, product, now), [balances, filters, product, now]);
  const history = useMemo(() => historyRows(movements, filters, product, now), [movements, filters, product, now]);
  const metrics = useMemo(() => transitMetrics(balances, movements, now), [balances, movements, now]);
  const categories = useMemo(() => categoriesOf(balances, product), [balances, product]);
  const actors = useMemo(() => actorsOf(movements), [movements]);
  const loading = transit.status === 'loading';
  const chosenLocation = filters.location === 'all' ? undefined : transit.location(filters.location);

  const onMoved = (movement: TransitMovement) => {
    const product = transit.product(movement.tenant_inventory_id);
    show(
      t('page.movedToast', {
        units: formatUnits(movement.quantity),
        product: product?.name ?? t('theProduct'),
        source: endpointText(transit.endpointLabel, movement.source),
        destination: endpointText(transit.endpointLabel, movement.destination),
      }),
    );
    closeMove();
  };

  const holdingsFiltered = filters.search.trim() !== '' || filters.category !== 'all' || filters.age !== 'all';
  const historyFiltered = filters.kind !== 'all' || filters.period !== 'all' || filters.actor !== 'all' || filters.location !== 'all' || filters.search.trim() !== '';
  const moveButton = (
    <button type="button" className="button button--primary" disabled={transit.status !== 'ready'} onClick={() => startMove({})}>
      <ArrowLeftRight size={16} aria-hidden="true" />
      {t('page.moveUnits')}
    </button>
  );

  const panel = () => {
    if (loading)
      return (
        <div className="transit-skeleton" role="status" aria-busy="true" aria-label={t('page.loading')}>
          {[0, 1, 2, 3].map((bar) => (
            <span key={bar} />
          ))}
        </div>
      );
    if (tab === 'holdings') {
      if (holdings.length > 0) return <HoldingsTable rows={holdings} now={now} onMove={startMove} onHistory={showHistory} />;
      if (holdingsFiltered) return <FilteredEmptyState icon={<PackageSearch size={28} aria-hidden="true" />} title={t('emptyState.noProductsMatch')} onClear={clear} />;
      return (
        <div className="empty-state">
          <Truck size={28} aria-hidden="true" />
          <strong>{chosenLocation ? t('emptyState.nothingIn', { name: chosenLocation.name }) : t('emptyState.noItems')}</strong>
          <p>{t('emptyState.noItemsHint')}</p>
          {moveButton}
        </div>
      );
    }
    if (history.length > 0) return <HistoryTable rows={history} onHistory={showHistory} />;
    if (historyFiltered && transit.movements.length > 0)
      return <FilteredEmptyState icon={<History size={28} aria-hidden="true" />} title={t('emptyState.noMovementsMatch')} onClear={clear} />;
    return (
      <div className="empty-state">
        <History size={28} aria-hidden="true" />
        <strong>{t('emptyState.noMovements')}</strong>
        <p>{t('emptyState.noMovementsHint')}</p>
      </div>
    );
  };

  return (
    <SectionFrame
      className="transit-page"
      heading={{ eyebrow: t('page.eyebrow'), title: t('page.title'), subtitle: t('page.subtitle') }}
      actions={
        <>
          <button type="button" className="button button--secondary" onClick={() => setDialog({ kind: 'locations' })}>
            <Settings2 size={16} aria-hidden="true" />
            {t('page.manageLocations')}
          </button>
          {moveButton}
        </>
      }
    >

      {transit.status === 'error' && (
        <div className="transit-banner" role="alert">
          <AlertTriangle size={16} aria-hidden="true" />
          <div>
            <strong>{t('page.loadError')}</strong> {transit.error}
          </div>
          <button type="button" className="button button--secondary button--sm" onClick={() => void transit.refresh()}>
            {t('page.retry')}
          </button>
        </div>
      )}

      <div className="metrics">
        <MetricCard icon={<Truck size={18} />} tone="blue" label={t('metrics.unitsInTransit')} value={String(metrics.units)} detail={t('metrics.unitsInTransitDetail')} loading={loading} />
        <MetricCard
          icon={<PackageSearch size={18} />}
          tone="amber"
          label={t('metrics.productsAffected')}
          value={String(metrics.products)}
          detail={t('metrics.productsInCatalog', { count: transit.products.length })}
          loading={loading}
        />
        <MetricCard icon={<MapPin size={18} />} tone="neutral" label={t('metrics.locations')} value={String(transit.locations.length)} detail={t('metrics.locationsDetail')} loading={loading} />
        <MetricCard
          icon={<Undo2 size={18} />}
          tone="green"
          label={t('metrics.backThisWeek')}
          value={formatUnits(metrics.backThisWeek)}
          detail={t('metrics.movementsInWeek', { count: metrics.movementsThisWeek })}
          loading={loading}
        />
      </div>

      <TransitLocationCards chosen={filters.location} onChoose={(location) => change({ location })} />

      <SectionTabs
        className="transit-segmented"
        label={t('page.viewLabel')}
        tabs={[
          { value: 'holdings', label: t('page.tabHoldings'), count: holdings.length },
          { value: 'history', label: t('page.tabHistory'), count: history.length },
        ]}
        selected={tab}
        onSelect={setTab}
        countAs="span"
      />

      <TransitFilterBar
        tab={tab}
        filters={filters}
        onFilters={change}
        categories={categories}
        actors={actors}
        count={tab === 'holdings' ? holdings.length : history.length}
        onClear={clear}
      />

      <section className="panel">{panel()}</section>

      <ProductTransitHistory productId={transitDialog.historyOf(dialog)} onClose={() => setDialog(transitDialog.closeHistory)} onMove={startMove} />
      {dialog.kind === 'locations' && <LocationsManager onClose={() => setDialog(transitDialog.closeLocations)} onNotify={(message) => show(message)} />}
      {dialog.kind === 'move' && <MoveDialog preset={dialog.preset} onClose={closeMove} onMoved={onMoved} />}
      {toast}
    </SectionFrame>
  );
}
