export const CATALOG_LOOKUP_TIMEOUT_MS = 15_000;

/** A GET asking for JSON, aborted after the lookup time-out; the caller reads status and body. */
export async function fetchWithTimeout(url: string, headers: Record<string, string>): Promise<Response> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(new Error(`no answer within ${CATALOG_LOOKUP_TIMEOUT_MS / 1000} s`)), CATALOG_LOOKUP_TIMEOUT_MS);
  try {
    return await fetch(url, { method: 'GET', headers: { ...headers, Accept: 'application/json' }, signal: controller.signal });
  } finally {
    clearTimeout(timer);
  }
}
