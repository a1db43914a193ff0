/** The scope every shared list lives in: the workspace (the session's tenant, or the local data) and the store. */
export type SessionScope = readonly ['session', string, string];

export function sessionScope(tenantId: string | null | undefined, storeId: string): SessionScope {
  return ['session', tenantId ?? 'local', storeId];
}

export function sharedListKey(scope: SessionScope, list: string, query?: unknown): readonly unknown[] {
  return query === undefined ? [...scope, list] : [...scope, list, query];
}

export function isSessionKey(key: readonly unknown[]): boolean {
  return key[0] === 'session';
}

export function inScope(key: readonly unknown[], scope: SessionScope): boolean {
  return scope.every((part, index) => key[index] === part);
}
