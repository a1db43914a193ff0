import { apiDelete, apiGet, apiPost, apiPut } from '../../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../../core/api/endpoints';
import { unwrapList } from '../../../core/api/unwrapList';
import { rulesToWire } from '../model/collectionRules';
import { collectionFromWire, collectionToWire, previewFromWire } from './collectionWire';
import type { SiteCollectionService } from './SiteCollectionService';
import { siteCall } from './SitesApi';

type Wire = Record<string, unknown>;

export function createSiteCollectionsApi(): SiteCollectionService {
  const sites = API_ENDPOINTS.sites;
  return {
    mode: 'api',
    list: (siteId) => siteCall(async () => unwrapList<Wire>(await apiGet(sites.collections(siteId))).map(collectionFromWire)),
    create: (siteId, input) => siteCall(async () => collectionFromWire(await apiPost<Wire>(sites.collections(siteId), collectionToWire(input)))),
    update: (siteId, collectionId, patch) =>
      siteCall(async () => collectionFromWire(await apiPut<Wire>(sites.collection(siteId, collectionId), collectionToWire(patch)))),
    remove: (siteId, collectionId) =>
      siteCall(async () => {
        await apiDelete(sites.collection(siteId, collectionId));
      }),
    preview: (siteId, rules, sort = 'featured', sampleSize = 6) =>
      siteCall(async () => previewFromWire(await apiPost<Wire>(sites.collectionsPreview(siteId), { rules: rulesToWire(rules), sort, sample_size: sampleSize }))),
  };
}
