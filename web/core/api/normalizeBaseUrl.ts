/** Drops every trailing "/" and then one trailing "/api/v1": paths in the registry carry their own /api/v1. */
export function normalizeBaseUrl(raw: string): string {
  return raw.replace(/\/+$/, '').replace(/\/api\/v1$/, '');
}
