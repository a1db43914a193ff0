import { base64ToBytes } from './base64ToBytes';
import { bytesToBase64 } from './bytesToBase64';
import { invoke } from './hostBridge';

/** `http|fetch` arguments: the request as the host's HTTP client sends it. */
export interface HostFetchArgs {
  method: string;
  url: string;
  headers: Array<[string, string]>;
  /** The body in Base64, or null for none. */
  body: string | null;
}

/** `http|fetch_send` answer: the head of the final response, after redirects. */
export interface HostResponseHead {
  status: number;
  statusText: string;
  url: string;
  headers: Array<[string, string]>;
  /** Where the page reads the body as bytes, once; a host without one carries it over `fetch_read_body`. */
  body?: string;
}

/** `http|fetch_read_body` answer: the next chunk in Base64, or done. */
export interface HostBodyChunk {
  data: string;
  done: boolean;
}

const NULL_BODY_STATUSES = new Set([101, 103, 204, 205, 304]);

// A body the page drops unread would hold its transfer open in the host. What counts is the loss of the stream's
// own source, which lives as long as anything can still pull from it: the engine may collect the script objects of
// the Response and of its stream while it reads the body itself (arrayBuffer(), json()), and a page may keep only a
// reader.
const unreadBodies = new FinalizationRegistry<number>((rid) => {
  void invoke('plugin:http|fetch_cancel_body', { rid }).catch(() => undefined);
});

function abortReason(signal: AbortSignal): unknown {
  return signal.reason ?? new DOMException('The operation was aborted.', 'AbortError');
}

// The host rejects with its text; the page's fetch callers expect what a browser's fetch gives
// for a failed request: a TypeError carrying that text.
function asFetchFailure<T>(promise: Promise<T>): Promise<T> {
  return promise.catch((failure: unknown) => {
    throw typeof failure === 'string' ? new TypeError(failure) : failure;
  });
}

function signalOf(input: RequestInfo | URL, init?: RequestInit): AbortSignal | null {
  if (init && 'signal' in init) return init.signal ?? null;
  return input instanceof Request ? input.signal : null;
}

function rejectOnAbort<T>(promise: Promise<T>, signal: AbortSignal | null): Promise<T> {
  if (!signal) return promise;
  return new Promise<T>((resolve, reject) => {
    const onAbort = () => reject(abortReason(signal));
    if (signal.aborted) return onAbort();
    signal.addEventListener('abort', onAbort, { once: true });
    promise.then(resolve, reject).finally(() => signal.removeEventListener('abort', onAbort));
  });
}

function responseHeaders(pairs: Array<[string, string]>): Headers {
  const headers = new Headers();
  for (const [name, value] of pairs) {
    try {
      headers.append(name, value);
    } catch {
      // A header the page's Headers cannot hold is left out, as a browser would.
    }
  }
  return headers;
}

// The next piece of the body: from the host's native body address where it gave one (the engine reads the bytes
// itself), else over the bridge in Base64.
type PieceReader = () => Promise<Uint8Array | null>;

function bridgeReader(rid: number): PieceReader {
  return async () => {
    const chunk = await asFetchFailure(invoke<HostBodyChunk>('plugin:http|fetch_read_body', { rid }));
    return chunk.done ? null : base64ToBytes(chunk.data);
  };
}

function addressReader(address: string, signal: AbortSignal | null): PieceReader & { cancel(): void } {
  let reader: Promise<ReadableStreamDefaultReader<Uint8Array>> | undefined;
  const open = () =>
    (reader ??= fetch(address, { signal }).then((answer) => {
      if (!answer.ok || !answer.body) throw new TypeError('The answer\'s body could not be read.');
      return answer.body.getReader();
    }));
  const read = async () => {
    const part = await (await open()).read();
    return part.done ? null : part.value;
  };
  return Object.assign(read, { cancel: () => void reader?.then((opened) => opened.cancel()).catch(() => undefined) });
}

function bodyStream(rid: number, address: string | undefined, signal: AbortSignal | null): ReadableStream<Uint8Array> {
  let finished = false;
  let opened = false;
  const registration = {};
  const native = address === undefined ? null : addressReader(address, signal);
  const nextPiece = native ?? bridgeReader(rid);
  // A body read to its end, failed or cancelled has nothing left in the host to drop.
  const finish = () => {
    finished = true;
    unreadBodies.unregister(registration);
  };
  const cancelBody = () => {
    if (finished) return;
    finish();
    // A body address once opened belongs to the engine's own read, which a cancel of it ends.
    if (native && opened) native.cancel();
    else void invoke('plugin:http|fetch_cancel_body', { rid }).catch(() => undefined);
  };
  const source: UnderlyingDefaultSource<Uint8Array> = {
    start(controller) {
      signal?.addEventListener(
        'abort',
        () => {
          if (finished) return;
          cancelBody();
          controller.error(abortReason(signal));
        },
        { once: true },
      );
    },
    async pull(controller) {
      let piece: Uint8Array | null;
      try {
        opened = true;
        piece = await nextPiece();
      } catch (failure) {
        finish();
        throw failure;
      }
      if (finished) return;
      if (piece === null) {
        finish();
        controller.close();
      } else {
        controller.enqueue(piece);
      }
    },
    cancel: cancelBody,
  };
  unreadBodies.register(source, rid, registration);
  return new ReadableStream<Uint8Array>(source);
}

/**
 * `fetch` through the host's HTTP client and its allow-list: the same arguments and the same
 * result as the page's own `fetch`. A refusal or transport failure rejects with a TypeError carrying the host's text;
 * an abort rejects with the signal's reason and drops the request in the host.
 */
export async function nativeFetchRequest(input: RequestInfo | URL, init?: RequestInit): Promise<Response> {
  const signal = signalOf(input, init);
  if (signal?.aborted) throw abortReason(signal);
  // The Request does the page's own normalising of address, method, headers and body.
  const request = new Request(input, { ...init, signal: null });
  const body = request.body === null ? null : new Uint8Array(await request.arrayBuffer());
  const args: HostFetchArgs = {
    method: request.method,
    url: request.url,
    headers: [...request.headers],
    body: body === null ? null : bytesToBase64(body),
  };
  const { rid } = await rejectOnAbort(asFetchFailure(invoke<{ rid: number }>('plugin:http|fetch', args)), signal);
  const cancel = () => void invoke('plugin:http|fetch_cancel', { rid }).catch(() => undefined);
  if (signal?.aborted) {
    cancel();
    throw abortReason(signal);
  }
  signal?.addEventListener('abort', cancel, { once: true });
  const head = await rejectOnAbort(asFetchFailure(invoke<HostResponseHead>('plugin:http|fetch_send', { rid })), signal);

  const nullBody = NULL_BODY_STATUSES.has(head.status) || request.method === 'HEAD';
  if (nullBody) void invoke('plugin:http|fetch_cancel_body', { rid }).catch(() => undefined);
  const response = new Response(nullBody ? null : bodyStream(rid, head.body, signal), {
    status: head.status,
    statusText: head.statusText,
    headers: responseHeaders(head.headers),
  });
  Object.defineProperty(response, 'url', { value: head.url });
  return response;
}
