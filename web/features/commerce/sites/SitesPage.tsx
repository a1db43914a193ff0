import { Archive, Globe2, Layers, PauseCircle, Plus, Store } from 'lucide-react';
import { useState } from 'react';
import { useSites } from '../app/SitesContext';
import { CommerceAlert } from '../kit/CommerceAlert';
import { CommerceEmptyState } from '../kit/CommerceEmptyState';
import { CommerceFilterBar } from '../kit/CommerceFilterBar';
import { CommerceKpiCard } from '../kit/CommerceKpiCard';
import { CommercePageHeading } from '../kit/CommercePageHeading';
import { CommerceSearchField } from '../kit/CommerceSearchField';
import { CommerceSegmented } from '../kit/CommerceSegmented';
import { CommerceSelect } from '../kit/CommerceSelect';
import type { Site, SiteStatus } from '../model/Site';
import { siteErrorMessage } from '../model/SiteServiceError';
import { SITE_STATUS_DISPLAY } from '../model/siteStatus';
import { countByStatus, filterSites, SITE_SORTS, type SiteSort, type SiteStatusFilter } from './filterSites';
import { SiteCard } from './SiteCard';
import { CommerceClearFilters } from '../kit/CommerceClearFilters';
import { CommerceNotice, type Notice } from '../kit/CommerceNotice';

interface SitesPageProps {
  onCreate: () => void;
  onClone: (site: Site) => void;
  onSettings: (site: Site) => void;
  onDetails: (site: Site) => void;
}


const STATUS_FILTERS: readonly { value: SiteStatusFilter; label: string }[] = [
  { value: 'all', label: 'All' },
  { value: 'live', label: 'Live' },
  { value: 'draft', label: 'Draft' },
  { value: 'paused', label: 'Paused' },
  { value: 'archived', label: 'Archived' },
];

function NewSiteButton({ onCreate }: { onCreate: () => void }) {
  return (
    <button type="button" className="commerce-button primary" onClick={onCreate}>
      <Plus size={16} aria-hidden="true" /> New site
    </button>
  );
}

export function SitesPage({ onCreate, onClone, onSettings, onDetails }: SitesPageProps) {
  const { mode, sites, loading, error, currentSite, selectSite, refresh, transitionSite, removeSite } = useSites();
  const [search, setSearch] = useState('');
  const [status, setStatus] = useState<SiteStatusFilter>('all');
  const [sort, setSort] = useState<SiteSort>('Status');
  const [busyId, setBusyId] = useState<string | null>(null);
  const [notice, setNotice] = useState<Notice | null>(null);
  const [confirming, setConfirming] = useState<Site | null>(null);

  const counts = countByStatus(sites);
  const shown = filterSites(sites, search, status, sort);

  const run = async (site: Site, operation: () => Promise<unknown>, success: string) => {
    setBusyId(site.id);
    setNotice(null);
    try {
      await operation();
      setNotice({ tone: 'info', text: success });
    } catch (failure) {
      setNotice({ tone: 'danger', text: siteErrorMessage(failure) });
    } finally {
      setBusyId(null);
    }
  };
  const transition = (site: Site, target: SiteStatus) =>
    run(site, () => transitionSite(site.id, target), `${site.name} is now ${SITE_STATUS_DISPLAY[target].label.toLowerCase()}.`);
  const remove = (site: Site) => {
    setConfirming(null);
    void run(site, () => removeSite(site.id), `${site.name} was deleted.`);
  };

  return (
    <div className="commerce-sites">
      <CommercePageHeading
        eyebrow={mode === 'demo' ? 'Storefronts · Demo data' : 'Storefronts'}
        title="Sites"
        description="Create, clone and configure the storefront sites this workspace operates."
        actions={<NewSiteButton onCreate={onCreate} />}
      />
      <div className="commerce-kpis">
        <CommerceKpiCard icon={<Globe2 size={20} />} tone="blue" label="Live storefronts" value={counts.live} foot="Serving customers now" />
        <CommerceKpiCard
          icon={<PauseCircle size={20} />}
          tone="amber"
          label="Drafts & paused"
          value={counts.draft + counts.paused}
          foot={`${counts.draft} draft · ${counts.paused} paused`}
        />
        <CommerceKpiCard icon={<Archive size={20} />} tone="violet" label="Archived" value={counts.archived} foot="Retired storefronts" />
      </div>
      <CommerceNotice notice={notice} onDismiss={() => setNotice(null)} />
      {confirming ? (
        <CommerceAlert tone="danger">
          <span>
            Delete <strong>{confirming.name}</strong>? Its storefront configuration is removed and the slug is freed.
          </span>
          <span className="alert-actions">
            <button type="button" className="commerce-button danger" onClick={() => remove(confirming)}>
              Delete site
            </button>
            <button type="button" className="commerce-button secondary" onClick={() => setConfirming(null)}>
              Keep it
            </button>
          </span>
        </CommerceAlert>
      ) : null}
      {error ? (
        <CommerceAlert tone="danger">
          <span>{siteErrorMessage(error)}</span>
          <span className="alert-actions">
            <button type="button" className="commerce-button secondary" onClick={() => void refresh()}>
              Retry
            </button>
          </span>
        </CommerceAlert>
      ) : null}
      {sites.length > 0 ? (
        <CommerceFilterBar>
          <CommerceSearchField value={search} onChange={setSearch} placeholder="Search name, slug, template or currency" />
          <CommerceSegmented label="Status" value={status} onChange={setStatus} options={STATUS_FILTERS.map((option) => ({ ...option, count: counts[option.value] }))} />
          <CommerceSelect label="Sort" value={sort} onChange={(value) => setSort(value as SiteSort)} options={SITE_SORTS} />
          <CommerceClearFilters
            onClear={() => {
              setSearch('');
              setStatus('all');
              setSort('Status');
            }}
          />
          <span className="result-count">
            {shown.length} {shown.length === 1 ? 'site' : 'sites'}
          </span>
        </CommerceFilterBar>
      ) : null}
      {loading && sites.length === 0 && !error ? (
        <CommerceEmptyState icon={<Layers size={22} aria-hidden="true" />} title="Loading sites…" text="Fetching this workspace's storefronts." />
      ) : sites.length === 0 ? (
        <div className="sites-welcome">
          <Store size={28} aria-hidden="true" />
          <h2>Create your first storefront</h2>
          <p>
            Pick a template, name the site and it starts as a draft you can configure before publishing. Each brand or market gets its own site under this workspace.
          </p>
          <NewSiteButton onCreate={onCreate} />
        </div>
      ) : shown.length === 0 ? (
        <CommerceEmptyState title="No sites match" text="Try another search or status filter." />
      ) : (
        <div className="site-grid">
          {shown.map((site) => (
            <SiteCard
              key={site.id}
              site={site}
              active={site.id === currentSite?.id}
              busy={busyId === site.id}
              onSelect={() => selectSite(site.id)}
              onOpen={() => onDetails(site)}
              onSettings={() => onSettings(site)}
              onClone={() => onClone(site)}
              onTransition={(target) => void transition(site, target)}
              onDelete={() => setConfirming(site)}
            />
          ))}
        </div>
      )}
    </div>
  );
}
