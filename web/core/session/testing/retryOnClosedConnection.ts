// Node's fetch keeps idle connections open and reuses them. When the stand-in ends an idle one just as a
// request leaves on it (a test worker whose timers run late on a busy machine), the request fails before
// any answer. Browsers send such a request again on a new connection; test code in Node does the same.

const INSTALLED = Symbol.for('qmh.retryOnClosedConnection');

type MarkedFetch = typeof fetch & { [INSTALLED]?: true };

/** The failure of a request whose connection the other side closed before answering. */
export function isClosedBeforeAnswer(error: unknown): boolean {
  if (!(error instanceof TypeError)) return false;
  const code = (error as { cause?: { code?: unknown } }).cause?.code;
  return code === 'UND_ERR_SOCKET' || code === 'ECONNRESET';
}

/** Wraps `fetch` so a request cut off that way is sent once more; the wrapped fetch is returned. */
export function retryOnClosedConnection(original: typeof fetch): typeof fetch {
  if ((original as MarkedFetch)[INSTALLED]) return original;
  const retrying: MarkedFetch = async (input, init) => {
    try {
      return await original(input, init);
    } catch (error) {
      if (!isClosedBeforeAnswer(error)) throw error;
      return original(input, init);
    }
  };
  retrying[INSTALLED] = true;
  return retrying;
}

/** Installs the retry on this process's global fetch, which the sign-in library calls too. */
export function installRetryOnClosedConnection(): void {
  globalThis.fetch = retryOnClosedConnection(globalThis.fetch);
}
