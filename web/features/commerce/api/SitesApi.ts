import { apiDelete, apiGet, apiPost, apiPut } from '../../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../../core/api/endpoints';
import { unwrapList } from '../../../core/api/unwrapList';
import { toSiteServiceError } from '../model/SiteServiceError';
import { describeSiteActivity } from '../model/siteActivity';
import { toSite, toSiteWire } from '../model/siteWire';
import type { SiteService } from './SiteService';

/** Each failure of a REST call as a site error. */
export async function siteCall<T>(request: () => Promise<T>): Promise<T> {
  try {
    return await request();
  } catch (failure) {
    throw toSiteServiceError(failure);
  }
}

const SITE_LIST_QUERY = { limit: 200, offset: 0 };

export function createSitesApi(): SiteService {
  const sites = API_ENDPOINTS.sites;
  return {
    mode: 'api',
    list: () => siteCall(async () => unwrapList(await apiGet(sites.list, SITE_LIST_QUERY)).map(toSite)),
    create: (input) => siteCall(async () => toSite(await apiPost(sites.create, toSiteWire({ ...input })))),
    update: (id, patch) => siteCall(async () => toSite(await apiPut(sites.update(id), toSiteWire({ ...patch })))),
    clone: (id, input) => siteCall(async () => toSite(await apiPost(sites.clone(id), toSiteWire({ name: input.name, slug: input.slug })))),
    transition: (id, status) => siteCall(async () => toSite(await apiPost(sites.status(id), { status }))),
    remove: (id) =>
      siteCall(async () => {
        await apiDelete(sites.delete(id));
      }),
    activity: (siteId) =>
      siteCall(async () =>
        unwrapList(await apiGet(API_ENDPOINTS.activityLog.list, { entity_type: 'Site', entity_id: siteId, limit: 50 })).map(describeSiteActivity),
      ),
  };
}
