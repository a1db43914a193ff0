import { useMemo } from 'react';
import { useSites } from '../../app/SitesContext';
import { canUseLiveCatalog, useStorefrontService, type StorefrontApiConfig } from '../../storefront/api/liveOrDemo';
import { StorefrontApp } from '../../storefront/app/StorefrontApp';
import type { StorefrontRoute } from '../../storefront/model/routes';
import type { EditableDesign } from '../model/editableDesign';
import { serializeSiteDesign } from '../model/serializeSiteDesign';
import { CatalogBadge } from './CatalogBadge';
import { DeviceFrame, DeviceSwitch, type PreviewDevice } from './DeviceFrame';
import { previewedSite, storefrontMountKey } from './previewedSite';

interface DesignPreviewProps {
  design: EditableDesign;
  storefrontApi: StorefrontApiConfig | null;
  route: StorefrontRoute | null;
  routeKey: number;
  device: PreviewDevice;
  onDevice: (device: PreviewDevice) => void;
}

/** The storefront as the working copy would show it: the saved site with the working theme, pages, menus and logo. */
export function DesignPreview({ design, storefrontApi, route, routeKey, device, onDevice }: DesignPreviewProps) {
  const { currentSite, mode } = useSites();
  // The service follows the saved site only, so edits re-render the storefront in place instead of starting it afresh.
  const saved = useMemo(() => (currentSite ? previewedSite(currentSite, storefrontApi) : null), [currentSite, storefrontApi]);
  const live = currentSite ? canUseLiveCatalog(currentSite, mode, storefrontApi) : false;
  const service = useStorefrontService(saved, live, storefrontApi);
  const serialized = useMemo(() => serializeSiteDesign(design), [design]);
  const site = useMemo(
    () => saved && { ...saved, logoUrl: design.logoUrl.trim() || null, theme: serialized.theme, pages: serialized.pages, navigation: serialized.navigation },
    [saved, design.logoUrl, serialized],
  );
  if (!site || !service) return null;
  return (
    <section className="dz-preview" aria-label="Preview">
      <div className="preview-bar">
        <div className="preview-bar-title">
          <strong>Preview</strong>
          <small>{`What shoppers will see after you save · ${live ? 'live catalog' : 'demo catalog'}`}</small>
        </div>
        <div className="preview-bar-actions">
          <CatalogBadge live={live} />
          <DeviceSwitch value={device} onChange={onDevice} />
        </div>
      </div>
      <DeviceFrame device={device}>
        <StorefrontApp key={storefrontMountKey(site.id, live)} site={site} service={service} mode="memory" embedded previewRoute={route} previewRouteKey={routeKey} />
      </DeviceFrame>
    </section>
  );
}
