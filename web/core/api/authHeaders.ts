/** The headers the REST client owns: the bearer token, and the workspace the call acts in. */
export function authHeaders(token: string | null | undefined, tenant: string | null | undefined): Record<string, string> {
  const headers: Record<string, string> = {};
  if (token) headers.Authorization = `Bearer ${token}`;
  if (tenant) headers['X-Tenant-ID'] = tenant;
  return headers;
}
