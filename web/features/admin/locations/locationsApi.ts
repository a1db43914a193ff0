import { apiGet, apiPost, apiPut } from '../../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../../core/api/endpoints';
import type { LocationInput, WorkspaceLocation } from './workspaceLocation';

const segment = encodeURIComponent;

/** Active and archived alike; the page tells them apart by `archived_at`. */
export const listLocations = () => apiGet<WorkspaceLocation[]>(API_ENDPOINTS.locations.list, { include_archived: true });

export async function createLocation(input: LocationInput): Promise<void> {
  await apiPost(API_ENDPOINTS.locations.create, input);
}

export async function updateLocation(id: string, input: LocationInput): Promise<void> {
  await apiPut(API_ENDPOINTS.locations.update(segment(id)), input);
}

export async function makePrimaryLocation(id: string): Promise<void> {
  await apiPost(API_ENDPOINTS.locations.primary(segment(id)), {});
}

export async function archiveLocation(id: string): Promise<void> {
  await apiPost(API_ENDPOINTS.locations.archive(segment(id)), {});
}

export async function restoreLocation(id: string): Promise<void> {
  await apiPost(API_ENDPOINTS.locations.restore(segment(id)), {});
}
