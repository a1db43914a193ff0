import { apiGet, apiPatch, apiPost } from '../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../core/api/endpoints';
import type { OnboardingService } from './OnboardingService';

/**
 * The service over the REST client. Each exact creation body keeps one idempotency key for the service's life,
 * so a repeated attempt (by the client's retries or by pressing Continue again) cannot create a second workspace.
 */
export function createOnboardingService({ onWorkspaceCreated }: { onWorkspaceCreated: (id: string) => Promise<void> }): OnboardingService {
  const idempotencyKeys = new Map<string, string>();
  return {
    async isSlugAvailable(slug) {
      const answer = await apiGet<{ available?: unknown }>(API_ENDPOINTS.workspaces.availability, { slug });
      if (typeof answer?.available !== 'boolean') throw new Error('The availability answer carries no verdict.');
      return answer.available;
    },
    async createWorkspace({ name, slug }) {
      const body = { name, slug };
      const text = JSON.stringify(body);
      let key = idempotencyKeys.get(text);
      if (!key) {
        key = crypto.randomUUID();
        idempotencyKeys.set(text, key);
      }
      const { id } = await apiPost<{ id: string }>(API_ENDPOINTS.workspaces.create, body, { headers: { 'Idempotency-Key': key } });
      await onWorkspaceCreated(id);
      return { id };
    },
    async updateWorkspace({ id, name, slug }) {
      await apiPatch(API_ENDPOINTS.workspaces.update(encodeURIComponent(id)), { name, slug });
      await onWorkspaceCreated(id);
    },
  };
}
