import { randomUUID } from 'node:crypto';
import { CLASSIC_MEDIA_TYPE } from '../../core/classic/classicMediaType';
import { idTokenOf } from './idTokenOf';
import { STAND_IN } from './standIn';

/**
 * REST calls of one sample user in one of their workspaces, for arranging and checking browser flows; with
 * `classic` they ask for the older screens' shape, as those screens' requests do.
 */
export async function standInRest(username: string, workspaceSlug: string, { classic = false } = {}) {
  const token = await idTokenOf(username);
  const call = async (method: string, path: string, body?: unknown, tenant?: string): Promise<unknown> => {
    const response = await fetch(`${STAND_IN}${path}`, {
      method,
      headers: {
        Authorization: `Bearer ${token}`,
        'Content-Type': 'application/json',
        'Idempotency-Key': randomUUID(),
        ...(classic ? { Accept: CLASSIC_MEDIA_TYPE } : {}),
        ...(tenant ? { 'X-Tenant-ID': tenant } : {}),
      },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    if (!response.ok) throw new Error(`${method} ${path}: ${response.status} ${await response.text()}`);
    return response.status === 204 ? null : response.json();
  };
  const workspaces = (await call('GET', '/api/v1/workspaces')) as Array<{ id: string; slug: string }>;
  const tenant = workspaces.find((workspace) => workspace.slug === workspaceSlug)?.id;
  if (!tenant) throw new Error(`${username} is not in ${workspaceSlug}`);
  return (method: string, path: string, body?: unknown) => call(method, path, body, tenant);
}
