import { APIClientError } from './APIClientError';

// Filled by the authentication and workspace providers when they mount; the client knows neither.
type TokenProvider = () => Promise<string | null>;
type TenantProvider = () => string | null;
type RefreshProvider = () => Promise<unknown>;

let tokenProvider: TokenProvider | undefined;
let tenantProvider: TenantProvider | undefined;
let refreshProvider: RefreshProvider | undefined;

export function setAuthTokenProvider(provider: TokenProvider | undefined): void {
  tokenProvider = provider;
}

export function setTenantProvider(provider: TenantProvider | undefined): void {
  tenantProvider = provider;
}

export function setRefreshProvider(provider: RefreshProvider | undefined): void {
  refreshProvider = provider;
}

export async function getAuthToken(): Promise<string | null> {
  return tokenProvider ? tokenProvider() : null;
}

export function currentTenantId(): string | null {
  return tenantProvider ? tenantProvider() : null;
}

/**
 * True only when a registered refresh provider reports a new session; its failures count as none, except
 * an `APIClientError`: the refresh could not be made (the identity provider did not answer), so the session
 * has not ended and the request fails with that error instead.
 */
export async function refreshSession(): Promise<boolean> {
  if (!refreshProvider) return false;
  try {
    return Boolean(await refreshProvider());
  } catch (failure) {
    if (failure instanceof APIClientError) throw failure;
    return false;
  }
}
