import { randomUUID } from 'node:crypto';
import { idTokenOf } from './idTokenOf';
import { STAND_IN } from './standIn';

/** REST calls of one sample user in one of their workspaces, for arranging and checking browser flows. */
export async function standInRest(username: string, workspaceSlug: string) {
  const token = await idTokenOf(username);
  const call = async (method: string, path: string, body?: unknown, tenant?: string): Promise<unknown> => {
    const response = await fetch(`${STAND_IN}${path}`, {
      method,
      headers: {
        Authorization: `Bearer ${token}`,
        'Content-Type': 'application/json',
        'Idempotency-Key': randomUUID(),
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
