import { apiRequest } from '../api/apiRequest';
import { getAuthToken } from '../api/authProviders';
import type { AiAvailability } from './AiAvailability';
import { isAiConfigured } from '../ai/aiBaseUrl';
import { createAiClient } from '../ai/createAiClient';
import type { HostRequestInit, InventoryHostApi } from './InventoryHostApi';
import { normalizeHostMethod } from './normalizeHostMethod';

/**
 * The API session of one workspace, bound to the REST client: the client itself adds the base URL,
 * the bearer token and the tenant header, and owns time-outs, retries and session expiry.
 * The AI member comes only with an AI base URL and reads the availability through the getter, so it never goes stale.
 */
export function createInventoryHostApi(tenantId: string, getAvailability?: () => AiAvailability): InventoryHostApi {
  const session: InventoryHostApi = {
    tenantId,
    accessToken: () => getAuthToken(),
    request: async (path: string, init: HostRequestInit = {}) => {
      const method = normalizeHostMethod(init.method);
      const body: unknown = typeof init.body === 'string' ? JSON.parse(init.body) : undefined;
      return apiRequest(path, { method, body, headers: init.headers, conditional: init.conditional });
    },
  };
  if (getAvailability && isAiConfigured()) session.ai = createAiClient(getAvailability);
  return session;
}
