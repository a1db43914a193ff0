import { FolderKanban, Layers, ListChecks, Plus, Trash2, Wand2 } from 'lucide-react';
import { useCallback, useEffect, useState } from 'react';
import { useSites } from '../app/SitesContext';
import { CommerceAlert } from '../kit/CommerceAlert';
import { CommerceBadge } from '../kit/CommerceBadge';
import { CommerceEmptyState } from '../kit/CommerceEmptyState';
import { CommerceKpiCard } from '../kit/CommerceKpiCard';
import { CommercePageHeading } from '../kit/CommercePageHeading';
import { DesignIconButton } from '../kit/DesignIconButton';
import type { CatalogCategory } from '../model/catalog';
import { COLLECTION_SORT_LABELS, COLLECTIONS_PER_SITE, type SiteCollection } from '../model/collection';
import { describeCollectionRules } from '../model/collectionRules';
import { entityErrorMessage, siteErrorMessage } from '../model/SiteServiceError';
import { SITE_STATUS_DISPLAY } from '../model/siteStatus';
import { CollectionEditor } from './CollectionEditor';
import { CommerceNotice, type Notice } from '../kit/CommerceNotice';
import { NoSiteYet } from '../kit/NoSiteYet';


type EditorState = { open: false } | { open: true; collection?: SiteCollection };

export function CollectionsPage({ onManageSites }: { onManageSites: () => void }) {
  const { currentSite, loading: sitesLoading, mode, siteCollections, catalogSource } = useSites();
  const siteId = currentSite?.id;
  const [collections, setCollections] = useState<SiteCollection[]>([]);
  const [categories, setCategories] = useState<CatalogCategory[]>([]);
  const [loading, setLoading] = useState(true);
  const [notice, setNotice] = useState<Notice | null>(null);
  const [editor, setEditor] = useState<EditorState>({ open: false });
  const [confirming, setConfirming] = useState<string | null>(null);
  const [busyId, setBusyId] = useState<string | null>(null);

  const reload = useCallback(async () => {
    if (!siteId) return;
    setLoading(true);
    try {
      setCollections(await siteCollections.list(siteId));
    } catch (failure) {
      setNotice({ tone: 'danger', text: siteErrorMessage(failure) });
    } finally {
      setLoading(false);
    }
  }, [siteId, siteCollections]);

  useEffect(() => {
    void reload();
  }, [reload]);

  useEffect(() => {
    let current = true;
    catalogSource.categories().then(
      (loaded) => current && setCategories(loaded),
      () => current && setCategories([]),
    );
    return () => {
      current = false;
    };
  }, [catalogSource]);

  const eyebrow = mode === 'demo' ? 'Storefronts · Demo data' : 'Storefronts';
  if (!currentSite || !siteId)
    return (
      <div className="commerce-collections">
        <CommercePageHeading eyebrow={eyebrow} title="Collections" description="Group products for shoppers beyond the category tree." />
        <NoSiteYet loading={sitesLoading} title="No site to curate" text="Create a storefront site first; then group its products into collections." onManageSites={onManageSites} />
      </div>
    );

  const act = async (collection: SiteCollection, work: () => Promise<unknown>, success?: string) => {
    setBusyId(collection.id);
    setNotice(null);
    try {
      await work();
      await reload();
      if (success) setNotice({ tone: 'info', text: success });
    } catch (failure) {
      setNotice({ tone: 'danger', text: entityErrorMessage(failure) });
    } finally {
      setBusyId(null);
    }
  };

  const categoryName = (id: string) => categories.find((category) => category.id === id)?.name ?? 'a category';
  const published = collections.filter((collection) => collection.published);
  const ruled = collections.filter((collection) => collection.kind === 'rules').length;
  const full = collections.length >= COLLECTIONS_PER_SITE;
  const status = SITE_STATUS_DISPLAY[currentSite.status];

  return (
    <div className="commerce-collections">
      <CommercePageHeading
        eyebrow={eyebrow}
        title="Collections"
        description={`Curated product groups on ${currentSite.name}. Shoppers reach them at /collections/…`}
        actions={
          <>
            <CommerceBadge tone={status.tone}>{status.label}</CommerceBadge>
            <button type="button" className="commerce-button primary" disabled={full} title={full ? 'At most 50 collections per site' : undefined} onClick={() => setEditor({ open: true })}>
              <Plus size={16} aria-hidden="true" /> New collection
            </button>
          </>
        }
      />
      <CommerceNotice notice={notice} onDismiss={() => setNotice(null)} />
      <div className="commerce-kpis four">
        <CommerceKpiCard icon={<FolderKanban size={20} />} tone="blue" label="Collections" value={collections.length} foot={`${published.length} published`} />
        <CommerceKpiCard icon={<Wand2 size={20} />} tone="violet" label="Rule-based" value={ruled} foot="Update themselves as the catalog changes" />
        <CommerceKpiCard icon={<ListChecks size={20} />} tone="green" label="Hand-picked" value={collections.length - ruled} foot="You control the order" />
        <CommerceKpiCard icon={<Layers size={20} />} tone="amber" label="Products shown" value={published.reduce((sum, collection) => sum + collection.productCount, 0)} foot="Across every published collection" />
      </div>
      {collections.length === 0 && !loading ? (
        <CommerceEmptyState title="No collections yet" text="Group products by theme, price or season — hand-picked, or by rules that keep themselves up to date." />
      ) : (
        <div className="site-grid">
          {collections.map((collection) => {
            const busy = busyId === collection.id;
            return (
              <article key={collection.id} className={collection.published ? 'site-card collection-card' : 'site-card collection-card archived'} aria-label={collection.title}>
                <div className="site-card-head">
                  <div className="site-card-title">
                    <strong>{collection.title}</strong>
                    <small>/collections/{collection.slug}</small>
                  </div>
                  <CommerceBadge tone={collection.kind === 'rules' ? 'violet' : 'blue'}>{collection.kind === 'rules' ? 'By rules' : 'Hand-picked'}</CommerceBadge>
                </div>
                {collection.description ? <p className="muted">{collection.description}</p> : null}
                <p className="collection-rule">
                  {collection.kind === 'rules'
                    ? describeCollectionRules(collection.rules, categoryName)
                    : `${collection.productIds.length} picked · ${COLLECTION_SORT_LABELS[collection.sort]}`}
                </p>
                <p className="muted">
                  {collection.productCount} {collection.productCount === 1 ? 'product' : 'products'}
                  {collection.maxProducts !== null ? ` · capped at ${collection.maxProducts}` : ''}
                </p>
                <div className="site-card-foot">
                  <button
                    type="button"
                    className={collection.published ? 'publish-toggle on' : 'publish-toggle'}
                    aria-pressed={collection.published}
                    disabled={busy}
                    onClick={() => void act(collection, () => siteCollections.update(siteId, collection.id, { published: !collection.published, rowVersion: collection.rowVersion }))}
                  >
                    {collection.published ? 'Published' : 'Hidden'}
                  </button>
                  <button type="button" className="commerce-button ghost" onClick={() => setEditor({ open: true, collection })}>
                    Edit
                  </button>
                  <span className="site-actions">
                    <DesignIconButton label={`Remove ${collection.title}`} icon={<Trash2 size={15} />} danger disabled={busy} onClick={() => setConfirming(collection.id)} />
                  </span>
                </div>
                {confirming === collection.id ? (
                  <CommerceAlert tone="warning">
                    <span>Remove this collection? Its address stops working right away.</span>
                    <span className="alert-actions">
                      <button
                        type="button"
                        className="commerce-button danger"
                        onClick={() => {
                          setConfirming(null);
                          void act(collection, () => siteCollections.remove(siteId, collection.id), `“${collection.title}” was removed.`);
                        }}
                      >
                        Remove
                      </button>
                      <button type="button" className="commerce-button secondary" onClick={() => setConfirming(null)}>
                        Keep
                      </button>
                    </span>
                  </CommerceAlert>
                ) : null}
              </article>
            );
          })}
        </div>
      )}
      {editor.open ? (
        <CollectionEditor
          siteId={siteId}
          collection={editor.collection}
          categories={categories}
          onClose={() => setEditor({ open: false })}
          onSaved={() => {
            setEditor({ open: false });
            void reload();
          }}
        />
      ) : null}
    </div>
  );
}
