import { APIClientError } from './APIClientError';
import { API_CONFIG } from './apiConfig';
import { currentTenantId, getAuthToken } from './authProviders';

/** A plain authenticated GET for binary bodies: outside the concurrency limit, no time-out, no repeats. */
export async function apiGetBlob(path: string): Promise<Blob> {
  const headers: Record<string, string> = {};
  const token = await getAuthToken();
  if (token) {
    headers.Authorization = `Bearer ${token}`;
    const tenant = currentTenantId();
    if (tenant) headers['X-Tenant-ID'] = tenant;
  }
  const response = await fetch(API_CONFIG.baseURL + path, { method: 'GET', headers });
  if (response.status < 200 || response.status > 299) {
    throw new APIClientError(`Request failed (HTTP ${response.status})`, response.status);
  }
  return response.blob();
}
