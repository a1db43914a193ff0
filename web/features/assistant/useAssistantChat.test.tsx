import { act, renderHook, waitFor } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../../core/api/APIClientError';
import type { AiClient, ChatFrame, ChatStreamHandlers } from '../../core/session/AiClient';
import type { AssistantReply } from './AssistantReply';
import { useAssistantChat } from './useAssistantChat';

const CHAT_ERROR = "I couldn't answer that just now. Please try again.";

function fakeAi(over: Partial<AiClient> = {}): AiClient {
  return {
    availability: () => ({ configured: true, reachable: true, ready: true, needsWorkspace: false }),
    presignRawUpload: vi.fn(),
    enhanceImage: vi.fn(),
    chat: vi.fn(async () => ({ kind: 'answer' as const, answer: 'From chat.' })),
    chatStream: vi.fn(async () => false),
    canStream: () => true,
    ...over,
  };
}

/** A stream that sends these frames, then ends as told. */
const streaming = (frames: ChatFrame[], end: () => Promise<boolean>) =>
  vi.fn(async (_request: unknown, { onFrame }: ChatStreamHandlers) => {
    frames.forEach(onFrame);
    return end();
  });

function chatWith(ai: AiClient | null, localReply = vi.fn(async (): Promise<AssistantReply> => ({ text: 'Local.' })), storeId = 'main') {
  return renderHook((props: { storeId: string }) => useAssistantChat({ ai, storeId: props.storeId, localReply }), { initialProps: { storeId } });
}

const texts = (messages: Array<{ role: string; text: string }>) => messages.map((message) => `${message.role}: ${message.text}`);

describe('useAssistantChat', () => {
  it('answers a topic from the local figures and asks nothing while thinking', async () => {
    let release: (reply: AssistantReply) => void = () => undefined;
    const localReply = vi.fn(() => new Promise<AssistantReply>((resolve) => (release = resolve)));
    const { result } = chatWith(fakeAi(), localReply);
    act(() => void result.current.ask('What is running low?', 'low-stock'));
    await waitFor(() => expect(result.current.thinking).toBe(true));
    act(() => void result.current.ask('And sales?', 'sales'));
    await act(async () => release({ text: '7 products are low.' }));
    await waitFor(() => expect(result.current.thinking).toBe(false));
    expect(texts(result.current.messages)).toEqual(['user: What is running low?', 'assistant: 7 products are low.']);
    expect(localReply).toHaveBeenCalledWith('low-stock');
  });

  it.each<{ title: string; ai: () => AiClient; expected: string[] }>([
    { title: 'frames applied to one message', ai: () => fakeAi({ chatStream: streaming([{ type: 'token', text: 'Hel' }, { type: 'tool', name: 'x' }, { type: 'token', text: 'lo' }, { type: 'done' }], async () => true) }), expected: ['user: hi', 'assistant: Hello'] },
    { title: 'an error frame', ai: () => fakeAi({ chatStream: streaming([{ type: 'token', text: 'Hel' }, { type: 'error', code: 'X' }], async () => true) }), expected: ['user: hi', 'assistant: The reply was interrupted. Please try again.'] },
    { title: 'a stream rejected with a status', ai: () => fakeAi({ chatStream: vi.fn(() => Promise.reject(new APIClientError('Busy', 500))) }), expected: ['user: hi', `assistant: ${CHAT_ERROR}`] },
    {
      title: 'a stream broken after frames without a status, then chat',
      ai: () => fakeAi({ chatStream: streaming([{ type: 'token', text: 'Par' }], () => Promise.reject(new TypeError('network'))) }),
      expected: ['user: hi', 'assistant: Par', 'assistant: From chat.'],
    },
    { title: 'no stream to be had', ai: () => fakeAi(), expected: ['user: hi', 'assistant: From chat.'] },
    { title: 'inside the host, chat only', ai: () => fakeAi({ canStream: () => false, chat: vi.fn(async () => ({ kind: 'read' as const, read: { items: [{ name: 'A' }, { name: 'B' }] } })) }), expected: ['user: hi', 'assistant: Items (2):'] },
  ])('$title', async ({ ai, expected }) => {
    const client = ai();
    const { result } = chatWith(client);
    await act(() => result.current.ask('  hi '));
    expect(texts(result.current.messages)).toEqual(expected);
    if (!client.canStream()) expect(client.chatStream).not.toHaveBeenCalled();
  });

  it('tries the last question again without a new user message', async () => {
    const chat = vi.fn<AiClient['chat']>().mockRejectedValueOnce(new APIClientError('Down', 500)).mockResolvedValueOnce({ kind: 'answer', answer: 'Now it works.' });
    const { result } = chatWith(fakeAi({ canStream: () => false, chat }));
    await act(() => result.current.ask('hi'));
    await act(() => result.current.retryLast());
    expect(texts(result.current.messages)).toEqual(['user: hi', `assistant: ${CHAT_ERROR}`, 'assistant: Now it works.']);
    expect(chat.mock.calls.map(([request]) => request.conversationId)).toEqual([expect.any(String), chat.mock.calls[0][0].conversationId]);
  });

  it('starts a new conversation when the store changes, and ignores blank text', async () => {
    const chat = vi.fn<AiClient['chat']>(async () => ({ kind: 'answer', answer: 'ok' }));
    const { result, rerender } = chatWith(fakeAi({ canStream: () => false, chat }));
    await act(() => result.current.ask('   '));
    expect(result.current.messages).toEqual([]);
    await act(() => result.current.ask('hi'));
    rerender({ storeId: 'north' });
    expect(result.current.messages).toEqual([]);
    await act(() => result.current.ask('hi again'));
    const [first, second] = chat.mock.calls.map(([request]) => request.conversationId);
    expect(first).not.toBe(second);
  });

  it('without an AI client answers free text locally', async () => {
    const localReply = vi.fn(async (): Promise<AssistantReply> => ({ text: 'I can’t answer that one yet.' }));
    const { result } = chatWith(null, localReply);
    await act(() => result.current.ask('hello'));
    expect(localReply).toHaveBeenCalledWith(null);
  });
});
