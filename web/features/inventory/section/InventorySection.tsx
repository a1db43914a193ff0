import { PackagePlus, ScanLine, Tags } from 'lucide-react';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { useT } from '../../../core/i18n/useT';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import type { IntentProps, SectionIntent } from '../../../core/suite/SectionIntent';
import { useShellToast } from '../../../core/suite/useShellToast';
import { PdfPreviewDialog } from '../../../core/documents/PdfPreviewDialog';
import { CategoryManager } from '../categories/CategoryManager';
import { ProductDetailDrawer } from '../detail/ProductDetailDrawer';
import { SerialLabelDialog } from '../labels/SerialLabelDialog';
import { buildProductSheetPdf } from '../sheet/buildProductSheetPdf';
import { loadProductSheetInput } from '../sheet/loadProductSheetInput';
import { productSheetFileName } from '../sheet/productSheetFileName';
import type { Product } from '../model/Product';
import type { ProductIntake } from '../api/ProductsService';
import { createCatalogLookup } from '../catalog/createCatalogLookup';
import { ProductDrawer } from '../drawer/ProductDrawer';
import { BarcodeScanner } from '../scanner/BarcodeScanner';
import { receiveDoneMessage } from '../scanner/receiveDoneMessage';
import { drawerSuggestions } from './drawerSuggestions';
import { ReceiveUnitsModal } from './ReceiveUnitsModal';
import { useSaveProduct } from './useSaveProduct';
import { applyInventoryIntent } from './applyInventoryIntent';
import { DeleteProductDialog } from './DeleteProductDialog';
import { InventoryEmptyState } from './InventoryEmptyState';
import { InventoryFilterBar } from './InventoryFilterBar';
import { InventoryMetrics } from './InventoryMetrics';
import { InventoryPager } from './InventoryPager';
import { InventoryTable } from './InventoryTable';
import { InventoryTabs } from './InventoryTabs';
import { nextSort, type SortColumn } from './inventorySorts';
import { ProductActionMenu } from './ProductActionMenu';
import { transitBlocker } from './transitBlocker';
import { updatedRangeStart, type UpdatedRange } from './updatedRanges';
import { useCategoryActions } from './useCategoryActions';
import { useInventoryQuery } from './useInventoryQuery';
import { useInventoryService } from './useInventoryService';
import { useProductsBySku } from './useProductsBySku';
import { useRecordActivity } from '../../../core/demo/useRecordActivity';
import { useRowMenu } from '../../../core/ui/useRowMenu';
import { zonesOf } from './zonesOf';
import { failureMessage } from '../../../core/errors/failureMessage';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { productKey } from '../../../core/stock/productKey';
import { type TransitMovement, MoveDialog, TransferStockDialog, useTransit } from '../../transit/index';
import { PageHeading } from '../../../core/ui/PageHeading';

export function InventorySection({ intent, onIntentHandled }: IntentProps) {
  const { t } = useT('inventory');
  const session = useApiSession();
  const { stores, currentStore } = useStore();
  const service = useInventoryService();
  const list = useInventoryQuery(service);
  const { show: showToast, toast } = useShellToast();
  const record = useRecordActivity();
  const transit = useTransit();

  const [detailSku, setDetailSku] = useState<string | null>(null);
  const [labelsSku, setLabelsSku] = useState<string | null>(null);
  const [pdfSku, setPdfSku] = useState<string | null>(null);
  const [editSku, setEditSku] = useState<string | null>(null);
  const [receiveSku, setReceiveSku] = useState<string | null>(null);
  const [moveSku, setMoveSku] = useState<string | null>(null);
  const [transferSku, setTransferSku] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const [scannerOpen, setScannerOpen] = useState(false);
  const scanButton = useRef<HTMLButtonElement>(null);
  const [deleteTarget, setDeleteTarget] = useState<Product | null>(null);
  const [categoriesOpen, setCategoriesOpen] = useState(false);
  const [updatedRange, setUpdatedRange] = useState<UpdatedRange>('any');
  const rowMenu = useRowMenu();

  const onMissing = useCallback(
    (sku: string, reason?: string) => {
      showToast(reason ? t('toasts.openFailed', { reason }) : t('toasts.gone'), 'error');
      const unlessSku = (current: string | null) => (current === sku ? null : current);
      setDetailSku(unlessSku);
      setLabelsSku(unlessSku);
      setPdfSku(unlessSku);
      setEditSku(unlessSku);
      setReceiveSku(unlessSku);
      setMoveSku(unlessSku);
      setTransferSku(unlessSku);
    },
    [showToast, t],
  );
  const lookup = useProductsBySku(service, list.items, [detailSku, labelsSku, pdfSku, editSku, receiveSku, moveSku, transferSku], !list.loading, onMissing);
  const catalogLookup = useMemo(() => createCatalogLookup(session), [session]);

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
      openDetail: setDetailSku,
      openAdd: () => setAdding(true),
    });
    onIntentHandled();
  }, [intent, onIntentHandled, setTab, setQuery, reset, setSkus]);

  const canTransfer = session !== null && stores.filter((store) => store.apiLocationId).length > 1;
  const zones = useMemo(() => (session ? [] : zonesOf(list.items)), [session, list.items]);
  const inTransitOf = useCallback((product: Product) => transit.inTransitFor(productKey(product)), [transit]);
  const onSort = useCallback((column: SortColumn) => list.setSort(nextSort(list.sort, column)), [list]);
  const categoryActions = useCategoryActions(service, list.categories, list.refresh);

  const chooseRange = (range: UpdatedRange) => {
    setUpdatedRange(range);
    list.setFilters({ ...list.filters, from: updatedRangeStart(range), to: '' });
  };
  const clearFilters = () => {
    list.setTab('All');
    setUpdatedRange('any');
    list.reset();
  };
  const showClearFilters =
    list.query.trim() !== '' ||
    list.tab !== 'All' ||
    list.filters.categoryId !== 'All' ||
    list.filters.location !== 'All' ||
    updatedRange !== 'any' ||
    list.skus !== null;

  const afterSave = useCallback(
    (added: boolean) => {
      list.refresh();
      if (added) {
        setTab('All');
        reset();
        setUpdatedRange('any');
      }
      list.setPage(1);
      setEditSku(null);
    },
    [list, reset, setTab],
  );
  const saveProduct = useSaveProduct({ service, stores, currentStore, editSku, showToast, record, afterSave });

  const receiveUnits = async (product: Product, quantity: number, note?: string) => {
    const updated = await service.receiveUnits(product, quantity, note);
    list.refresh();
    showToast(receiveDoneMessage(quantity, updated.name));
    record('Units received', updated.sku);
  };
  const receiveNewStock = async (intake: ProductIntake) => {
    const received = await service.receive(intake);
    list.refresh();
    list.setTab('All');
    list.setQuery(received.sku);
    showToast(t('toasts.received', { name: received.name, count: intake.quantity }));
  };
  const findScanned = async (code: string) => {
    const wanted = code.trim().toLowerCase();
    const page = await service.search({ query: code, page: 1, pageSize: 25 });
    return page.items.find((item) => item.sku.toLowerCase() === wanted || item.barcode?.toLowerCase() === wanted) ?? null;
  };
  const showScanned = (sku: string) => {
    list.setTab('All');
    list.setQuery(sku);
  };

  const deleteProduct = async (product: Product) => {
    try {
      await service.delete(product.sku);
    } catch (failure) {
      const reason = failureMessage(failure);
      showToast(
        reason ? t('toasts.deleteFailedReason', { name: product.name, reason }) : t('toasts.deleteFailed', { name: product.name }),
        'error',
      );
      return;
    }
    list.refresh();
    setDeleteTarget(null);
    setDetailSku(null);
    showToast(t('toasts.deleted', { name: product.name }));
    record('Product deleted', product.sku);
  };

  const movedMessage = (movement: TransitMovement, moved: Product) => {
    const name =
      productKey(moved) === movement.tenant_inventory_id
        ? moved.name
        : (list.items.find((item) => productKey(item) === movement.tenant_inventory_id)?.name ?? t('toasts.theProduct'));
    return t('toasts.moved', { units: t('units', { count: movement.quantity }), name, destination: transit.endpointLabel(movement.destination) });
  };

  const detailProduct = lookup(detailSku);
  const pdfProduct = lookup(pdfSku);
  const editProduct = lookup(editSku);
  const receiveProduct = lookup(receiveSku);
  const moveProduct = lookup(moveSku);
  const transferProduct = lookup(transferSku);
  const suggestions = drawerSuggestions(list.items, editSku);
  const apiStores = stores.filter((store) => store.apiLocationId);
  const drawerStores = apiStores.length > 0 ? apiStores.map((store) => ({ id: store.apiLocationId!, name: store.name })) : [{ id: '', name: currentStore.name }];
  const menuItem = rowMenu.menu ? list.items.find((item) => item.sku === rowMenu.menu?.row) : undefined;

  return (
    <section className="page inventory-page">
      <PageHeading eyebrow={t('page.eyebrow')} title={t('page.title')} subtitle={t('page.subtitle')}>
        <button type="button" className="button button--secondary" onClick={() => setCategoriesOpen(true)}>
          <Tags size={16} aria-hidden="true" />
          {t('page.categories')}
        </button>
        <button ref={scanButton} type="button" className="button button--secondary" onClick={() => setScannerOpen(true)}>
          <ScanLine size={16} aria-hidden="true" />
          {t('page.scan')}
        </button>
        <button type="button" className="button button--primary" onClick={() => setAdding(true)}>
          <PackagePlus size={16} aria-hidden="true" />
          {t('page.add')}
        </button>
      </PageHeading>

      <InventoryMetrics summary={list.summary} />
      <InventoryTabs tab={list.tab} counts={list.counts} onTab={list.setTab} />
      <InventoryFilterBar
        query={list.query}
        onQuery={list.setQuery}
        categories={list.categories}
        filters={list.filters}
        onFilters={list.setFilters}
        zones={zones}
        updatedRange={updatedRange}
        onUpdatedRange={chooseRange}
        skuCount={list.skus === null ? null : list.skus.length}
        onClearSkus={() => list.setSkus(null)}
        showClearFilters={showClearFilters}
        onClearFilters={clearFilters}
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
              onOpen={setDetailSku}
              onMenu={rowMenu.toggle}
            />
            <InventoryPager page={list.page} pageCount={list.pageCount} total={list.total} onPage={list.setPage} />
          </>
        ) : (
          <InventoryEmptyState error={list.error} loading={list.loading} filtered={list.filtered} />
        )}
      </section>

      {rowMenu.menu &&
        menuItem &&
        createPortal(
          <div className="inventory-module inventory-menu-layer">
            <ProductActionMenu
              menuRef={rowMenu.menuRef}
              item={menuItem}
              position={rowMenu.menu.position}
              transitBlocker={transitBlocker(menuItem, transit.status)}
              canTransfer={canTransfer}
              onClose={rowMenu.close}
              onView={() => setDetailSku(menuItem.sku)}
              onEdit={() => setEditSku(menuItem.sku)}
              onPdf={() => setPdfSku(menuItem.sku)}
              onLabels={() => setLabelsSku(menuItem.sku)}
              onMoveToTransit={() => setMoveSku(menuItem.sku)}
              onTransfer={() => setTransferSku(menuItem.sku)}
              onDelete={() => setDeleteTarget(menuItem)}
            />
          </div>,
          document.body,
        )}

      {deleteTarget && (
        <DeleteProductDialog
          product={deleteTarget}
          onCancel={() => setDeleteTarget(null)}
          onConfirm={() => deleteProduct(deleteTarget)}
        />
      )}
      {categoriesOpen && (
        <CategoryManager categories={list.categories} onClose={() => setCategoriesOpen(false)} {...categoryActions} />
      )}
      <ProductDetailDrawer
        product={detailProduct}
        inTransit={detailProduct ? inTransitOf(detailProduct) : 0}
        transitStatus={transit.status}
        canTransfer={canTransfer}
        repository={service}
        onClose={() => setDetailSku(null)}
        onEdit={setEditSku}
        onMoveToTransit={setMoveSku}
        onTransfer={setTransferSku}
        onReceive={setReceiveSku}
        onLabels={setLabelsSku}
        onPdf={(product) => setPdfSku(product.sku)}
        onDelete={setDeleteTarget}
      />
      {labelsSku && (
        <SerialLabelDialog
          product={lookup(labelsSku)}
          storeId={currentStore.id}
          repository={service}
          onClose={() => setLabelsSku(null)}
        />
      )}
      {pdfProduct && (
        <PdfPreviewDialog
          title={pdfProduct.name}
          subtitle={t('pdfPreviewSubtitle', { sku: pdfProduct.sku })}
          filename={productSheetFileName(pdfProduct)}
          build={async () =>
            buildProductSheetPdf(
              await loadProductSheetInput(service, {
                product: pdfProduct,
                store: { name: currentStore.name, location: currentStore.location },
              }),
            )
          }
          onClose={() => setPdfSku(null)}
          onDownloaded={() => showToast(t('toasts.pdfDownloaded', { name: pdfProduct.name }))}
        />
      )}
      <ProductDrawer
        open={adding || editProduct !== null}
        product={adding ? undefined : (editProduct ?? undefined)}
        onClose={() => {
          setAdding(false);
          setEditSku(null);
        }}
        onSave={saveProduct}
        {...suggestions}
        categories={list.categories.map((category) => category.name)}
        stores={drawerStores}
        currentStoreId={currentStore.apiLocationId ?? ''}
        lookupService={catalogLookup}
        onCreateCategory={async (name) => {
          const created = await service.createCategory(name);
          list.refresh();
          return created.name;
        }}
        ai={session?.ai}
      />
      <BarcodeScanner
        open={scannerOpen}
        onClose={() => setScannerOpen(false)}
        returnFocusRef={scanButton}
        actionLabel={t('showInInventory')}
        actionKind="show"
        onAdd={showScanned}
        lookup={findScanned}
        onReceive={receiveNewStock}
        onReceiveUnits={receiveUnits}
      />
      {receiveProduct && (
        <ReceiveUnitsModal
          product={receiveProduct}
          onClose={() => setReceiveSku(null)}
          onReceive={async (quantity, note) => {
            await receiveUnits(receiveProduct, quantity, note);
            setReceiveSku(null);
          }}
        />
      )}
      {moveProduct && (
        <MoveDialog
          preset={{ productId: productKey(moveProduct), source: INVENTORY_ENDPOINT }}
          onClose={() => setMoveSku(null)}
          onMoved={(movement) => {
            setMoveSku(null);
            list.refresh();
            showToast(movedMessage(movement, moveProduct));
          }}
        />
      )}
      {transferProduct && session && (
        <TransferStockDialog
          product={transferProduct}
          locations={stores}
          fromLocationId={currentStore.id}
          api={session}
          onClose={() => setTransferSku(null)}
          onTransferred={(message) => {
            setTransferSku(null);
            list.refresh();
            showToast(message);
          }}
        />
      )}
      {toast}
    </section>
  );
}
