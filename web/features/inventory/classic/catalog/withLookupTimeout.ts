export const CATALOG_LOOKUP_TIMEOUT_MS = 15_000;

/** Runs one provider request, given up after the lookup time-out with the signal's reason. */
export async function withLookupTimeout<T>(request: (signal: AbortSignal) => Promise<T>): Promise<T> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(new Error(`no answer within ${CATALOG_LOOKUP_TIMEOUT_MS / 1000} s`)), CATALOG_LOOKUP_TIMEOUT_MS);
  try {
    return await request(controller.signal);
  } finally {
    clearTimeout(timer);
  }
}
