import { Boxes, EyeOff, Layers, Tags } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { useSites } from '../app/SitesContext';
import { CommerceBadge } from '../kit/CommerceBadge';
import { CommerceEmptyState } from '../kit/CommerceEmptyState';
import { CommerceFilterBar } from '../kit/CommerceFilterBar';
import { CommerceKpiCard } from '../kit/CommerceKpiCard';
import { CommercePageHeading } from '../kit/CommercePageHeading';
import { CommerceSearchField } from '../kit/CommerceSearchField';
import { CommerceSegmented } from '../kit/CommerceSegmented';
import { CommerceSelect } from '../kit/CommerceSelect';
import type { SiteProduct } from '../model/catalog';
import { entityErrorMessage, siteErrorMessage } from '../model/SiteServiceError';
import { SITE_STATUS_DISPLAY } from '../model/siteStatus';
import { normalizeStockDisplay, stockRulesToWire } from '../model/stockDisplay';
import { bulkNotice, CATALOG_PAGE_SIZE, CATALOG_SORT_OPTIONS, sitePriceFormat, type BulkAction } from './catalogTexts';
import { SiteCatalogTable } from './SiteCatalogTable';
import { StockDisplayPanel } from './StockDisplayPanel';
import { useSiteCatalogPage, type StatusFilter } from './useSiteCatalogPage';
import { CommerceNotice } from '../kit/CommerceNotice';
import { NoSiteYet } from '../kit/NoSiteYet';

const STATUS_OPTIONS: readonly { value: StatusFilter; label: string }[] = [
  { value: 'all', label: 'All' },
  { value: 'published', label: 'Published' },
  { value: 'hidden', label: 'Hidden' },
];

export function SiteCatalogPage({ onManageSites }: { onManageSites: () => void }) {
  const { currentSite, loading: sitesLoading, mode, siteCatalog, updateSite } = useSites();
  const view = useSiteCatalogPage();
  const [busy, setBusy] = useState<Set<string>>(new Set());
  const [bulkBusy, setBulkBusy] = useState(false);
  const saved = useMemo(() => normalizeStockDisplay(currentSite?.stockRules), [currentSite?.stockRules]);
  const [edited, setEdited] = useState(saved);
  const [savingRules, setSavingRules] = useState(false);
  useEffect(() => setEdited(saved), [saved]);

  const eyebrow = mode === 'demo' ? 'Storefronts · Demo data' : 'Storefronts';
  if (!currentSite)
    return (
      <div className="commerce-catalog">
        <CommercePageHeading eyebrow={eyebrow} title="Catalog" description="Choose what each storefront sells and what it charges." />
        <NoSiteYet loading={sitesLoading} title="No site to set up" text="Create a storefront site first; then pick the products it sells and their prices." onManageSites={onManageSites} />
      </div>
    );

  const siteId = currentSite.id;
  const money = sitePriceFormat(currentSite.locale, currentSite.currency);
  const { result, summary, loading, notice, setNotice, selection, setSelection } = view;

  const rowAction = async (product: SiteProduct, work: () => Promise<unknown>) => {
    setBusy((current) => new Set(current).add(product.id));
    setNotice(null);
    try {
      await work();
    } catch (failure) {
      setNotice({ tone: 'danger', text: entityErrorMessage(failure) });
    } finally {
      await view.reload();
      setBusy((current) => {
        const next = new Set(current);
        next.delete(product.id);
        return next;
      });
    }
  };

  const bulk = async (action: BulkAction) => {
    if (selection.size === 0) return;
    setBulkBusy(true);
    setNotice(null);
    try {
      const count = selection.size;
      await siteCatalog.bulk(siteId, { productIds: [...selection], published: action === 'publish', clearOverride: action === 'follow' });
      setSelection(new Set());
      await view.reload();
      setNotice({ tone: 'info', text: bulkNotice(action, count) });
    } catch (failure) {
      setNotice({ tone: 'danger', text: siteErrorMessage(failure) });
    } finally {
      setBulkBusy(false);
    }
  };

  const saveRules = async () => {
    setSavingRules(true);
    setNotice(null);
    try {
      await updateSite(siteId, { stockRules: stockRulesToWire(edited), rowVersion: currentSite.rowVersion });
      await view.reload();
      setNotice({ tone: 'info', text: 'Stock display saved.' });
    } catch (failure) {
      setNotice({ tone: 'danger', text: siteErrorMessage(failure) });
    } finally {
      setSavingRules(false);
    }
  };

  const filtered = view.query !== '' || view.categoryId !== '' || view.status !== 'all';
  const pages = Math.max(1, Math.ceil((result?.total ?? 0) / CATALOG_PAGE_SIZE));
  const status = SITE_STATUS_DISPLAY[currentSite.status];
  const dash = (value: number | undefined) => (value === undefined ? '—' : value);

  return (
    <div className="commerce-catalog">
      <CommercePageHeading
        eyebrow={eyebrow}
        title="Catalog"
        description={`What ${currentSite.name} sells and what it charges. Products, stock and images come from Inventory.`}
        actions={
          <>
            <CommerceBadge tone={status.tone}>{status.label}</CommerceBadge>
            <button type="button" className="commerce-button secondary" onClick={onManageSites}>
              Site settings
            </button>
          </>
        }
      />
      <CommerceNotice notice={notice} onDismiss={() => setNotice(null)} />
      <div className="commerce-kpis four">
        <CommerceKpiCard icon={<Boxes size={20} />} tone="green" label="Published" value={dash(summary?.publishedCount)} foot={summary ? `of ${summary.catalogCount} products in Inventory` : 'Loading…'} />
        <CommerceKpiCard
          icon={<Layers size={20} />}
          tone="blue"
          label="Visible categories"
          value={summary?.visibleCategoryCount ?? 'All'}
          foot={summary?.visibleCategoryCount == null ? 'Every category is exposed' : 'Set under Site settings › Catalog'}
        />
        <CommerceKpiCard icon={<Tags size={20} />} tone="violet" label="Site prices" value={dash(summary?.priceOverrideCount)} foot="Products priced differently here" />
        <CommerceKpiCard icon={<EyeOff size={20} />} tone="amber" label="Exceptions" value={dash(summary?.overrideCount)} foot="Published or hidden against their category" />
      </div>
      <StockDisplayPanel edited={edited} saved={saved} saving={savingRules} onChange={setEdited} onSave={() => void saveRules()} onDiscard={() => setEdited(saved)} />
      <CommerceFilterBar>
        <CommerceSearchField value={view.search} onChange={view.setSearch} placeholder="Search products, SKU…" />
        <CommerceSelect
          label="Category"
          value={view.categoryId}
          onChange={view.setCategoryId}
          options={[{ value: '', label: 'All categories' }, ...view.categories.map((category) => ({ value: category.id, label: category.name }))]}
        />
        <CommerceSegmented label="Status" value={view.status} onChange={view.setStatus} options={STATUS_OPTIONS} />
        <CommerceSelect label="Sort" value={view.sort} onChange={view.setSort} options={CATALOG_SORT_OPTIONS} />
        {filtered ? (
          <button type="button" className="commerce-button ghost" onClick={view.clearFilters}>
            Clear filters
          </button>
        ) : null}
        <span className="result-count">{loading ? 'Loading…' : `${result?.total ?? 0} ${result?.total === 1 ? 'product' : 'products'}`}</span>
      </CommerceFilterBar>
      {selection.size > 0 ? (
        <div className="selection-bar">
          <strong>{selection.size} selected</strong>
          <button type="button" className="commerce-button secondary" disabled={bulkBusy} onClick={() => void bulk('publish')}>
            Publish
          </button>
          <button type="button" className="commerce-button secondary" disabled={bulkBusy} onClick={() => void bulk('hide')}>
            Hide
          </button>
          <button type="button" className="commerce-button secondary" disabled={bulkBusy} title="Follow the category rule again" onClick={() => void bulk('follow')}>
            Follow category
          </button>
          <button type="button" className="commerce-button ghost" onClick={() => setSelection(new Set())}>
            Clear selection
          </button>
        </div>
      ) : null}
      {!loading && (result?.items.length ?? 0) === 0 ? (
        filtered ? (
          <CommerceEmptyState title="No product matches those filters" text="Clear the filters to see the rest of the catalog." />
        ) : (
          <CommerceEmptyState title="This workspace has no products yet" text="Add products in Inventory; they appear here ready to publish." />
        )
      ) : (
        <SiteCatalogTable
          products={result?.items ?? []}
          selection={selection}
          busy={busy}
          money={money}
          onSelectionChange={setSelection}
          onTogglePublished={(product) => void rowAction(product, () => siteCatalog.update(siteId, product.id, { published: !product.published, rowVersion: product.rowVersion }))}
          onPrice={(product, field, value) => void rowAction(product, () => siteCatalog.update(siteId, product.id, { [field]: value, rowVersion: product.rowVersion }))}
          onReset={(product) => void rowAction(product, () => siteCatalog.reset(siteId, product.id))}
          onPriceError={(message) => setNotice({ tone: 'danger', text: message })}
        />
      )}
      {pages > 1 ? (
        <nav className="catalog-pager" aria-label="Pages">
          <button type="button" className="commerce-button secondary" disabled={view.page <= 1 || loading} onClick={() => view.setPage(view.page - 1)}>
            Previous
          </button>
          <span>
            Page {view.page} of {pages}
          </span>
          <button type="button" className="commerce-button secondary" disabled={view.page >= pages || loading} onClick={() => view.setPage(view.page + 1)}>
            Next
          </button>
        </nav>
      ) : null}
    </div>
  );
}
