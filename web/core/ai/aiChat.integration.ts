// The AI client's chat against the running stand-in: each kind of answer, repeats only with an idempotency
// key, the 401 event, and the streamed chat in order or cut short.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setAuthTokenProvider } from '../api/authProviders';
import { SESSION_EXPIRED_EVENT } from '../api/sessionExpiredEvent';
import type { AiClient, ChatFrame } from '../session/AiClient';
import { resetStandIn } from '../session/testing/resetStandIn';
import { signInToStandIn } from '../session/testing/signInToStandIn';
import { standInControl } from '../session/testing/standInControl';
import { HARBOR } from '../session/testing/standInStores';
import { createAiClient } from './createAiClient';

const READY = { configured: true, reachable: true, ready: true, needsWorkspace: false };
const ai: AiClient = createAiClient(() => READY);
const ask = (prompt: string) => ({ prompt, conversationId: 'conv-int' });

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
});
afterEach(async () => {
  await standInControl('faults', 'DELETE');
  vi.unstubAllGlobals();
});

describe('chat against the stand-in', () => {
  it.each([
    ['an answer wrapped in data', 'How is stock?', { kind: 'answer', answer: 'You asked: How is stock?' }],
    ['a clarification', 'please clarify', { kind: 'clarification', clarification: 'Which store do you mean?' }],
    ['a read object', 'the items', { kind: 'read', read: { items: [{ name: 'Cordless Drill', qty: 4 }, { name: 'Shop Rags', qty: 12 }] } }],
  ])('%s', async (_title, prompt, result) => {
    expect(await ai.chat(ask(prompt))).toEqual(result);
  });

  it('repeats a failed chat only when it carries an idempotency key', async () => {
    const remaining = async () => ((await standInControl<Array<{ times?: number }>>('faults'))[0]?.times ?? 0);
    await standInControl('faults', 'POST', { path: '/api/ai/chat', workspace: HARBOR, status: 500, times: 10 });
    await expect(ai.chat(ask('once'))).rejects.toMatchObject({ statusCode: 500 });
    expect(await remaining()).toBe(9);
    await expect(ai.chat(ask('four times'), { idempotencyKey: 'key-1' })).rejects.toMatchObject({ statusCode: 500 });
    expect(await remaining()).toBe(5);
  });

  it('reads the service’s error body, and a 401 raises the session-expired event once', async () => {
    await expect(ai.chat(ask('fail'))).rejects.toMatchObject({ statusCode: 500, message: 'The assistant could not answer.', errorCode: 'ASSISTANT_FAILED' });
    const page = new EventTarget();
    const expired = vi.fn();
    page.addEventListener(SESSION_EXPIRED_EVENT, expired);
    vi.stubGlobal('window', page);
    setAuthTokenProvider(async () => 'not-a-token');
    await expect(ai.chat(ask('hi'))).rejects.toMatchObject({ statusCode: 401 });
    expect(expired).toHaveBeenCalledTimes(1);
  });
});

describe('chatStream against the stand-in', () => {
  const streamed = async (prompt: string) => {
    const frames: ChatFrame[] = [];
    const outcome = await ai.chatStream(ask(prompt), { onFrame: (frame) => frames.push(frame) }).then(
      (done) => done,
      (failure: unknown) => failure,
    );
    return { outcome, frames };
  };

  it('delivers the frames in order', async () => {
    const { outcome, frames } = await streamed('Hello there, confirm');
    expect(outcome).toBe(true);
    expect(frames).toEqual([
      { type: 'token', text: 'You' },
      { type: 'tool', name: 'lookup', info: 'store figures' },
      { type: 'token', text: ' asked:' },
      { type: 'token', text: ' Hello' },
      { type: 'token', text: ' there,' },
      { type: 'token', text: ' confirm' },
      { type: 'confirm', draft: 'Reorder 5 units of Cordless Drill' },
      { type: 'done' },
    ]);
  });

  it('rejects when the stream is cut after frames, and falls back before any', async () => {
    await standInControl('ai-stream-cut', 'POST', { after_frames: 3 });
    const cut = await streamed('a long answer here');
    expect(cut.frames.length).toBeGreaterThan(0);
    expect(cut.outcome).toBeInstanceOf(Error);
    await standInControl('ai-stream-cut', 'POST', { after_frames: 0 });
    expect(await streamed('nothing comes')).toEqual({ outcome: false, frames: [] });
  });

  it('rejects an error status with the service’s message', async () => {
    expect((await streamed('fail')).outcome).toMatchObject({ statusCode: 500, message: 'The assistant could not answer.' });
  });
});
