import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionFrame } from '../../../core/section/SectionFrame';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import type { IntentProps, SectionIntent } from '../../../core/suite/SectionIntent';
import { useShellToast } from '../../../core/suite/useShellToast';
import type { Product } from '../model/Product';
import { applyInventoryIntent } from './applyInventoryIntent';
import { InventoryDialogs } from './InventoryDialogs';
import { InventoryEmptyState } from './InventoryEmptyState';
import { InventoryFilterBar } from './InventoryFilterBar';
import { InventoryPageActions } from './InventoryPageActions';
import { InventoryMetrics } from './InventoryMetrics';
import { InventoryPager } from './InventoryPager';
import { InventoryRowMenu } from './InventoryRowMenu';
import { InventoryTable } from './InventoryTable';
import { InventoryTabs } from './InventoryTabs';
import type { InventoryTransit } from './InventoryTransit';
import { inventoryDialog, type InventoryDialog } from './inventoryDialog';
import { nextSort, type SortColumn } from './inventorySorts';
import { useCategoryActions } from './useCategoryActions';
import { useInventoryActions } from './useInventoryActions';
import { useInventoryFilterState } from './useInventoryFilterState';
import { useInventoryQuery } from './useInventoryQuery';
import { useInventoryService } from './useInventoryService';
import { useProductsBySku } from './useProductsBySku';
import { useRecordActivity } from '../../../core/demo/useRecordActivity';
import { useRowMenu } from '../../../core/section/useRowMenu';
import { zonesOf } from './zonesOf';
import { productKey } from '../../../core/stock/productKey';
import '../../../styles/inventory.css';

export interface InventorySectionProps extends IntentProps {
  transit: InventoryTransit;
}

export function InventorySection({ intent, onIntentHandled, transit }: InventorySectionProps) {
  const { t } = useT('inventory');
  const session = useApiSession();
  const { stores } = useStore();
  const service = useInventoryService();
  const list = useInventoryQuery(service);
  const { show: showToast, toast } = useShellToast();
  const record = useRecordActivity();
  const filterState = useInventoryFilterState(list);
  const { setUpdatedRange } = filterState;

  const [dialog, setDialog] = useState<InventoryDialog>(inventoryDialog.none);
  const scanButton = useRef<HTMLButtonElement>(null);
  const rowMenu = useRowMenu();
  // Stable, so a keystroke in the search leaves the table's columns and rows as they are.
  const openDetail = useCallback((sku: string) => setDialog(inventoryDialog.detail(sku)), []);

  const onMissing = useCallback(
    (sku: string, reason?: string) => {
      showToast(reason ? t('toasts.openFailed', { reason }) : t('toasts.gone'), 'error');
      setDialog((current) => inventoryDialog.without(current, sku));
    },
    [showToast, t],
  );
  const lookup = useProductsBySku(service, list.items, inventoryDialog.skus(dialog), !list.loading, onMissing);

  const { setTab, setQuery, reset, setSkus } = list;
  // Once per intent, even when the shell hands a new callback before it has dropped it.
  const appliedIntent = useRef<SectionIntent | null>(null);
  useEffect(() => {
    if (!intent || appliedIntent.current === intent) return;
    appliedIntent.current = intent;
    applyInventoryIntent(intent, {
      setTab,
      setQuery,
      reset,
      setUpdatedRange,
      setSkus,
      openDetail,
      openAdd: () => setDialog({ kind: 'add' }),
    });
    onIntentHandled();
  }, [intent, onIntentHandled, setTab, setQuery, reset, setSkus, setUpdatedRange, openDetail]);

  const canTransfer = session !== null && stores.filter((store) => store.apiLocationId).length > 1;
  const zones = useMemo(() => (session ? [] : zonesOf(list.items)), [session, list.items]);
  const inTransitOf = useCallback((product: Product) => transit.inTransitFor(productKey(product)), [transit]);
  const onSort = useCallback((column: SortColumn) => list.setSort(nextSort(list.sort, column)), [list]);
  const categoryActions = useCategoryActions(service, list.categories, list.refresh);
  const actions = useInventoryActions({ service, list, showToast, record, setDialog });

  const afterSave = useCallback(
    (added: boolean) => {
      list.refresh();
      if (added) {
        setTab('All');
        reset();
        setUpdatedRange('any');
      }
      list.setPage(1);
      setDialog((current) => inventoryDialog.close(current, 'edit'));
    },
    [list, reset, setTab, setUpdatedRange],
  );

  return (
    <SectionFrame
      className="inventory-page"
      heading={{ eyebrow: t('page.eyebrow'), title: t('page.title'), subtitle: t('page.subtitle') }}
      actions={
        <InventoryPageActions
          scanButton={scanButton}
          onCategories={() => setDialog({ kind: 'categories' })}
          onScan={() => setDialog({ kind: 'scanner' })}
          onAdd={() => setDialog({ kind: 'add' })}
        />
      }
    >

      <InventoryMetrics summary={list.summary} />
      <InventoryTabs tab={list.tab} counts={list.counts} onTab={list.setTab} />
      <InventoryFilterBar
        query={list.query}
        onQuery={list.setQuery}
        categories={list.categories}
        filters={list.filters}
        onFilters={list.setFilters}
        zones={zones}
        updatedRange={filterState.updatedRange}
        onUpdatedRange={filterState.chooseRange}
        skuCount={list.skus === null ? null : list.skus.length}
        onClearSkus={() => list.setSkus(null)}
        showClearFilters={filterState.showClearFilters}
        onClearFilters={filterState.clearFilters}
        loading={list.loading}
        total={list.total}
      />

      <section className="panel inventory-table-panel">
        {list.items.length > 0 ? (
          <>
            <InventoryTable
              items={list.items}
              sort={list.sort}
              menuSku={rowMenu.menu?.row ?? null}
              inTransitOf={inTransitOf}
              onSort={onSort}
              onOpen={openDetail}
              onMenu={rowMenu.toggle}
            />
            <InventoryPager page={list.page} pageCount={list.pageCount} total={list.total} onPage={list.setPage} />
          </>
        ) : (
          <InventoryEmptyState error={list.error} loading={list.loading} filtered={list.filtered} />
        )}
      </section>

      <InventoryRowMenu
        rowMenu={rowMenu}
        items={list.items}
        transitStatus={transit.status}
        canTransfer={canTransfer}
        onView={(sku) => setDialog(inventoryDialog.detail(sku))}
        onDialog={(kind, sku) => setDialog((current) => inventoryDialog.product(current, kind, sku))}
        onDelete={(product) => setDialog((current) => inventoryDialog.deleting(current, product))}
      />

      <InventoryDialogs
        dialog={dialog}
        setDialog={setDialog}
        lookup={lookup}
        service={service}
        list={list}
        actions={actions}
        categoryActions={categoryActions}
        inTransitOf={inTransitOf}
        transit={transit}
        canTransfer={canTransfer}
        scanButton={scanButton}
        showToast={showToast}
        record={record}
        afterSave={afterSave}
      />
      {toast}
    </SectionFrame>
  );
}
