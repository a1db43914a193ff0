import { Save, Undo2 } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useSites } from '../app/SitesContext';
import { CommerceAlert } from '../kit/CommerceAlert';
import { CommerceBadge } from '../kit/CommerceBadge';
import { CommerceNotice, type Notice } from '../kit/CommerceNotice';
import { CommercePageHeading } from '../kit/CommercePageHeading';
import { CommerceSegmented } from '../kit/CommerceSegmented';
import { NoSiteYet } from '../kit/NoSiteYet';
import { normalizeSiteError } from '../model/SiteServiceError';
import type { SitePatch } from '../model/Site';
import { SITE_STATUS_DISPLAY } from '../model/siteStatus';
import type { StorefrontApiConfig } from '../storefront/api/liveOrDemo';
import type { StorefrontRoute } from '../storefront/model/routes';
import { BrandTab } from './brand/BrandTab';
import { DesignConflict } from './DesignConflict';
import { afterConflict, afterSave, designReplacePatch, designSavePatch, discardEdits, EMPTY_DESIGN_STATE, followSite, patchTarget, type DesignState } from './designState';
import { DESIGN_TAB_LABELS, DESIGN_TABS, issueWarning, type DesignTab } from './designTabs';
import { designDescription, designEyebrow, saveFailureText, savedNotice } from './designTexts';
import { MenusTab } from './menus/MenusTab';
import type { EditableDesign } from './model/editableDesign';
import { issueCountsByTab, validateSiteDesign } from './model/validateSiteDesign';
import { PagesTab } from './pages/PagesTab';
import type { PreviewDevice } from './preview/DeviceFrame';
import { DesignPreview } from './preview/DesignPreview';
import { ThemeTab } from './theme/ThemeTab';
import { useDesignSideData } from './useDesignSideData';
import '../../../styles/commerce/designer.css';

interface DesignPageProps {
  onManageSites: () => void;
  storefrontApi: StorefrontApiConfig | null;
}

/** The current site's theme, brand, pages and menus on a working copy, beside the storefront it gives; saves only what changed. */
export function DesignPage({ onManageSites, storefrontApi }: DesignPageProps) {
  const { currentSite, loading, mode, updateSite, refresh, catalogSource, siteCollections } = useSites();
  const site = currentSite ?? null;
  const [stored, setState] = useState<DesignState>(() => followSite(EMPTY_DESIGN_STATE, site));
  // Each site value the list delivers (another site, or a reload) is followed before this render goes on.
  const state = stored.base === site ? stored : followSite(stored, site);
  if (state !== stored) setState(state);
  const [tab, setTab] = useState<DesignTab>('theme');
  const [device, setDevice] = useState<PreviewDevice>('desktop');
  const [previewRouteKey, setPreviewRouteKey] = useState(0);
  const [saving, setSaving] = useState(false);
  const { categories, collections } = useDesignSideData(catalogSource, siteCollections, site?.id);

  const { working } = state;
  const target = site ? patchTarget(state, site) : null;
  const patch = useMemo(() => (site ? designSavePatch(state, site) : null), [state, site]);
  const replacePatch = useMemo(() => (site ? designReplacePatch(state, site) : null), [state, site]);
  const issues = useMemo(() => (working ? validateSiteDesign(working) : []), [working]);
  const counts = issueCountsByTab(issues);

  const eyebrow = designEyebrow(mode);
  if (!site || !working)
    return (
      <div className="dz-page">
        <CommercePageHeading eyebrow={eyebrow} title="Design" description="Themes, brand, pages and menus of the active storefront site." />
        <NoSiteYet loading={loading} title="No site to design" text="Create a storefront site first; then pick its theme, brand and pages here." onManageSites={onManageSites} />
      </div>
    );

  const setNotice = (notice: Notice | null) => setState((current) => ({ ...current, notice }));
  const edit = (next: Partial<EditableDesign>) => setState((current) => (current.working ? { ...current, working: { ...current.working, ...next } } : current));
  const selectPage = (id: string) => {
    setState((current) => ({ ...current, selectedPageId: id }));
    setPreviewRouteKey((key) => key + 1);
  };

  const save = async (update: SitePatch | null) => {
    if (!update || saving || issues.length > 0) return;
    const wasLive = site.status === 'live';
    const saved = working;
    setSaving(true);
    setNotice(null);
    try {
      const answer = await updateSite(site.id, update);
      setState((current) => afterSave(current, saved, answer));
      setNotice({ tone: 'info', text: savedNotice(wasLive) });
    } catch (failure) {
      const { kind, details } = normalizeSiteError(failure);
      if (kind === 'conflict' && typeof details.currentVersion === 'number') {
        const currentVersion = details.currentVersion;
        setState((current) => afterConflict(current, currentVersion));
      } else setNotice({ tone: 'danger', text: saveFailureText(failure) });
    } finally {
      setSaving(false);
    }
  };
  const reloadLatest = () => {
    setState(discardEdits(state, target ?? site));
    // The list may not hold the other version yet; the clean copy follows it when it comes.
    void refresh();
  };

  const selectedPage = working.pages.find((page) => page.id === state.selectedPageId) ?? working.pages[0];
  const previewRoute: StorefrontRoute | null =
    tab === 'pages' && selectedPage ? (selectedPage.kind === 'home' ? { name: 'home' } : { name: 'page', slug: selectedPage.slug }) : null;
  const status = SITE_STATUS_DISPLAY[site.status];
  const warning = issueWarning(issues);
  const firstIssueTab = issues[0]?.tab;

  return (
    <div className="dz-page">
      <CommercePageHeading
        eyebrow={eyebrow}
        title="Design"
        description={designDescription(site)}
        actions={
          <>
            <CommerceBadge tone={status.tone}>{status.label}</CommerceBadge>
            {patch ? <span className="dz-unsaved">Unsaved changes</span> : null}
            <button type="button" className="commerce-button secondary" disabled={!patch || saving} onClick={() => setState(discardEdits(state, target ?? site))}>
              <Undo2 size={15} aria-hidden="true" /> Discard
            </button>
            <button
              type="button"
              className="commerce-button primary"
              disabled={!patch || saving || issues.length > 0}
              title={issues.length > 0 ? 'Fix the highlighted issues first' : undefined}
              onClick={() => void save(patch)}
            >
              <Save size={15} aria-hidden="true" /> {saving ? 'Saving…' : 'Save changes'}
            </button>
          </>
        }
      />
      <CommerceNotice notice={state.notice} onDismiss={() => setNotice(null)} />
      {state.conflictWith !== null ? (
        <DesignConflict busy={saving} canReplace={replacePatch !== null && issues.length === 0} onReload={reloadLatest} onReplace={() => void save(replacePatch)} />
      ) : null}
      {warning ? (
        <CommerceAlert tone="warning">
          <span>{warning}</span>
          {firstIssueTab && firstIssueTab !== tab ? (
            <button type="button" className="link-button dz-open-tab" onClick={() => setTab(firstIssueTab)}>
              Open {DESIGN_TAB_LABELS[firstIssueTab]}
            </button>
          ) : null}
        </CommerceAlert>
      ) : null}
      <div className="dz-layout">
        <aside className="dz-panel">
          <CommerceSegmented
            value={tab}
            onChange={setTab}
            label="Design"
            options={DESIGN_TABS.map((value) => {
              const count = value === 'theme' ? 0 : counts[value];
              return { value, label: DESIGN_TAB_LABELS[value], count: count > 0 ? count : undefined };
            })}
          />
          {tab === 'theme' ? <ThemeTab theme={working.theme} onTheme={(theme) => edit({ theme })} /> : null}
          {tab === 'brand' ? (
            <BrandTab theme={working.theme} logoUrl={working.logoUrl} siteName={site.name} onTheme={(theme) => edit({ theme })} onLogoUrl={(logoUrl) => edit({ logoUrl })} />
          ) : null}
          {tab === 'pages' ? (
            <PagesTab
              pages={working.pages}
              selectedPageId={selectedPage?.id ?? null}
              onSelectPage={selectPage}
              onChange={(pages) => edit({ pages })}
              categories={categories}
              collections={collections}
              issues={issues}
            />
          ) : null}
          {tab === 'navigation' ? (
            <MenusTab navigation={working.navigation} pages={working.pages} categories={categories} collections={collections} onChange={(navigation) => edit({ navigation })} />
          ) : null}
        </aside>
        <DesignPreview design={working} storefrontApi={storefrontApi} route={previewRoute} routeKey={previewRouteKey} device={device} onDevice={setDevice} />
      </div>
    </div>
  );
}
