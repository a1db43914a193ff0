import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../api/APIClientError';
import { setAuthTokenProvider, setTenantProvider } from '../api/authProviders';
import type { ChatFrame } from '../session/AiClient';
import { chatResultOf } from './chatResultOf';
import { chatStream } from './chatStream';
import { parseSseFrame } from './parseSseFrame';

vi.mock('./aiBaseUrl', () => ({ aiBaseUrl: () => 'https://ai.test', isAiConfigured: () => true }));

describe('parseSseFrame', () => {
  it.each<[string, string, ChatFrame | null]>([
    ['an event line naming a token', 'event: token\ndata: {"text":"Hel"}', { type: 'token', text: 'Hel' }],
    ['the type inside the data', 'data: {"type":"tool","name":"stock","info":7}', { type: 'tool', name: 'stock' }],
    ['a comment alone', ': keep-alive', null],
    ['an error without code', 'data: {"type":"error"}', { type: 'error', code: 'STREAM_ERROR' }],
    ['data that is not JSON', 'data: hello', null],
    ['data that is not an object', 'data: [1,2]', null],
    ['two data lines joined by a newline', 'event: confirm\ndata: {"draft":\ndata: "Reorder 5"}', { type: 'confirm', draft: 'Reorder 5' }],
    ['carriage-return line ends', 'event: done\r\ndata: {"summary":"All set."}\r', { type: 'done', summary: 'All set.' }],
    ['a token without its text', 'event: token\ndata: {"value":"x"}', null],
    ['an unknown type', 'data: {"type":"progress"}', null],
  ])('%s', (_title, frame, parsed) => {
    expect(parseSseFrame(frame)).toEqual(parsed);
  });
});

describe('chat classification', () => {
  it.each<[string, unknown, unknown]>([
    ['an answer', { answer: 'Hi.' }, { kind: 'answer', answer: 'Hi.' }],
    ['a clarification', { clarification: 'Which store?', answer: 3 }, { kind: 'clarification', clarification: 'Which store?' }],
    ['a read object', { items: [{ name: 'A' }] }, { kind: 'read', read: { items: [{ name: 'A' }] } }],
    ['an empty body', '', { kind: 'read', read: {} }],
  ])('%s', (_title, body, result) => {
    expect(chatResultOf(body)).toEqual(result);
  });
});

const encoder = new TextEncoder();
/** A streamed answer cut into the given chunks, failing after them when asked. */
function streamOf(chunks: string[], failAfter = false): Response {
  let index = 0;
  const body = new ReadableStream<Uint8Array>({
    pull(controller) {
      if (index < chunks.length) controller.enqueue(encoder.encode(chunks[index++]));
      else if (failAfter) controller.error(new TypeError('network error'));
      else controller.close();
    },
  });
  return new Response(body, { status: 200, headers: { 'Content-Type': 'text/event-stream' } });
}

const fetchMock = vi.fn<typeof fetch>();
const REQUEST = { prompt: 'How is stock?', conversationId: 'conv-1' };

async function framesOf(response: Response | Error) {
  if (response instanceof Error) fetchMock.mockRejectedValue(response);
  else fetchMock.mockResolvedValue(response);
  const frames: ChatFrame[] = [];
  const outcome = await chatStream(REQUEST, { onFrame: (frame) => frames.push(frame) }).then(
    (streamed) => streamed,
    (failure: unknown) => failure,
  );
  return { outcome, frames };
}

describe('chatStream', () => {
  beforeEach(() => {
    fetchMock.mockReset();
    vi.stubGlobal('fetch', fetchMock);
    setAuthTokenProvider(async () => 'token-1');
    setTenantProvider(() => 'ws-7');
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    setAuthTokenProvider(undefined);
    setTenantProvider(undefined);
    delete (window as { __QMH_HOST__?: unknown }).__QMH_HOST__;
  });

  it('posts the prompt with stream true, the AI headers and the event-stream Accept', async () => {
    await framesOf(streamOf(['data: {"type":"done"}\n\n']));
    const [url, init] = fetchMock.mock.calls[0];
    expect(url).toBe('https://ai.test/api/ai/chat');
    expect(JSON.parse(String(init?.body))).toEqual({ ...REQUEST, stream: true });
    expect(init?.headers).toEqual({ Authorization: 'Bearer token-1', 'X-Workspace-Id': 'ws-7', 'Content-Type': 'application/json', Accept: 'text/event-stream' });
  });

  it.each<{ title: string; response: () => Response | Error; outcome: unknown; frames: ChatFrame[] }>([
    {
      title: 'a frame split across chunks, then done',
      response: () => streamOf(['event: tok', 'en\ndata: {"text":"Hel', 'lo"}\n\nevent: done\ndata: {}\n\n', 'data: {"type":"token","text":"after done"}\n\n']),
      outcome: true,
      frames: [{ type: 'token', text: 'Hello' }, { type: 'done' }],
    },
    {
      title: 'a last frame without a blank line',
      response: () => streamOf(['data: {"type":"token","text":"A"}\n\n', 'data: {"type":"token","text":"B"}\n']),
      outcome: true,
      frames: [{ type: 'token', text: 'A' }, { type: 'token', text: 'B' }],
    },
    { title: 'tokens without done', response: () => streamOf(['data: {"type":"token","text":"A"}\n\n']), outcome: true, frames: [{ type: 'token', text: 'A' }] },
    { title: 'a body of comments only', response: () => streamOf([': hi\n\n']), outcome: false, frames: [] },
    { title: 'a failure before any frame', response: () => streamOf([], true), outcome: false, frames: [] },
    { title: 'no connection at all', response: () => new TypeError('Failed to fetch'), outcome: false, frames: [] },
  ])('$title', async ({ response, outcome, frames }) => {
    expect(await framesOf(response())).toEqual({ outcome, frames });
  });

  it('rejects when the stream breaks after frames', async () => {
    const { outcome, frames } = await framesOf(streamOf(['data: {"type":"token","text":"A"}\n\n'], true));
    expect(frames).toHaveLength(1);
    expect(outcome).toBeInstanceOf(TypeError);
  });

  it('rejects a non-2xx answer with the body’s message', async () => {
    const answer = new Response(JSON.stringify({ error: { message: 'The model is busy.', code: 'BUSY', requestId: 'req-9' } }), { status: 500, headers: { 'Content-Type': 'application/json' } });
    const { outcome } = await framesOf(answer);
    expect(outcome).toBeInstanceOf(APIClientError);
    expect(outcome).toMatchObject({ message: 'The model is busy.', statusCode: 500, errorCode: 'BUSY', requestId: 'req-9' });
  });

  it('inside the desktop host resolves false without a request', async () => {
    (window as { __QMH_HOST__?: unknown }).__QMH_HOST__ = { invoke: vi.fn() };
    expect(await framesOf(streamOf([]))).toEqual({ outcome: false, frames: [] });
    expect(fetchMock).not.toHaveBeenCalled();
  });
});
