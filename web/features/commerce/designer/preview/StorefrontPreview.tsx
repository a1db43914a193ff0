import { Settings } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useSites } from '../../app/SitesContext';
import { CommerceAlert } from '../../kit/CommerceAlert';
import { CommerceBadge } from '../../kit/CommerceBadge';
import { NoSiteYet } from '../../kit/NoSiteYet';
import { SITE_STATUS_DISPLAY } from '../../model/siteStatus';
import { canUseLiveCatalog, useStorefrontService, type StorefrontApiConfig } from '../../storefront/api/liveOrDemo';
import { StorefrontApp } from '../../storefront/app/StorefrontApp';
import { resolveStorefrontTheme, THEME_PRESET_LABELS } from '../../storefront/model/theme';
import { CatalogBadge } from './CatalogBadge';
import { DeviceFrame, DeviceSwitch, type PreviewDevice } from './DeviceFrame';
import { previewedSite, storefrontMountKey } from './previewedSite';

export const DEMO_DATA_NOTICE = "Previewing on demo catalog data. Open this module from the QMH app to see the site's real catalog.";

/** The current site's public storefront in a device frame, on its live catalogue where it can be read, else on demo data. */
export function StorefrontPreview({ onManageSites, storefrontApi }: { onManageSites: () => void; storefrontApi: StorefrontApiConfig | null }) {
  const { currentSite, loading, mode } = useSites();
  const [device, setDevice] = useState<PreviewDevice>('desktop');
  const site = useMemo(() => (currentSite ? previewedSite(currentSite, storefrontApi) : null), [currentSite, storefrontApi]);
  const live = currentSite ? canUseLiveCatalog(currentSite, mode, storefrontApi) : false;
  const service = useStorefrontService(site, live, storefrontApi);

  if (!currentSite || !site || !service)
    return (
      <div className="storefront-preview">
        <NoSiteYet
          loading={loading}
          title="No site to preview"
          text="Create a storefront site first; its template, theme and catalog settings drive this preview."
          onManageSites={onManageSites}
        />
      </div>
    );

  const status = SITE_STATUS_DISPLAY[currentSite.status];
  const preset = THEME_PRESET_LABELS[resolveStorefrontTheme(currentSite.theme).preset];
  return (
    <div className="storefront-preview">
      <div className="preview-bar">
        <div className="preview-bar-title">
          <strong>{currentSite.name}</strong>
          <small>{`/${currentSite.slug} · ${preset} · ${currentSite.currency} · ${currentSite.locale}`}</small>
        </div>
        <div className="preview-bar-actions">
          <CommerceBadge tone={status.tone}>{status.label}</CommerceBadge>
          <CatalogBadge live={live} />
          <DeviceSwitch value={device} onChange={setDevice} />
          <button type="button" className="commerce-button secondary" onClick={onManageSites}>
            <Settings size={15} aria-hidden="true" /> Site settings
          </button>
        </div>
      </div>
      {currentSite.status !== 'live' ? (
        <div className="preview-notices">
          <CommerceAlert tone="info">
            {`This site is ${status.label.toLowerCase()}. Shoppers can't see it until it is published from Sites, so the preview uses demo catalog data.`}
          </CommerceAlert>
        </div>
      ) : !live ? (
        <div className="preview-notices">
          <CommerceAlert tone="info">{DEMO_DATA_NOTICE}</CommerceAlert>
        </div>
      ) : null}
      <DeviceFrame device={device}>
        <StorefrontApp key={storefrontMountKey(site.id, live)} site={site} service={service} mode="memory" embedded />
      </DeviceFrame>
    </div>
  );
}
