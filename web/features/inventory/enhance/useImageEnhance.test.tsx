import { act, renderHook, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import type { AiClient } from '../../../core/session/AiClient';
import { useImageEnhance } from './useImageEnhance';

const READY = { configured: true, reachable: true, ready: true, needsWorkspace: false };
const photo = new Blob(['raw'], { type: 'image/png' });

function fakeAi(over: Partial<AiClient> = {}): AiClient {
  return {
    availability: () => READY,
    presignRawUpload: vi.fn(async () => ({ assetId: 'a-1', uploadUrl: 'https://up.test/u' })),
    enhanceImage: vi.fn(async () => ({ enhancedUrl: 'https://media.test/e.png' })),
    chat: vi.fn(),
    chatStream: vi.fn(),
    canStream: () => false,
    ...over,
  };
}

const fetchMock = vi.fn<typeof fetch>();
beforeEach(() => {
  fetchMock.mockReset();
  fetchMock.mockImplementation(async (_url, init) => (init?.method === 'PUT' ? new Response('', { status: 200 }) : new Response('better', { headers: { 'Content-Type': 'image/png' } })));
  vi.stubGlobal('fetch', fetchMock);
});
afterEach(() => vi.unstubAllGlobals());

function setUp(ai: AiClient) {
  const saveEnhanced = vi.fn(async () => undefined);
  const hook = renderHook(() => useImageEnhance({ ai, saveEnhanced }));
  return { ...hook, saveEnhanced };
}

describe('useImageEnhance', () => {
  it('uploads the photo as it is, enhances it, and hands the accepted picture over', async () => {
    const ai = fakeAi();
    const { result, saveEnhanced } = setUp(ai);
    await act(() => result.current.enhance(photo));
    expect(result.current.state).toEqual({ phase: 'preview', enhancedUrl: 'https://media.test/e.png' });
    expect(fetchMock).toHaveBeenCalledWith('https://up.test/u', { method: 'PUT', body: photo });
    expect(ai.enhanceImage).toHaveBeenCalledWith({ assetId: 'a-1' });

    await act(() => result.current.accept());
    expect(result.current.state).toEqual({ phase: 'idle' });
    expect(fetchMock).toHaveBeenLastCalledWith('https://media.test/e.png');
    expect(saveEnhanced).toHaveBeenCalledTimes(1);
    expect(await (saveEnhanced.mock.calls[0] as unknown as [Blob])[0].text()).toBe('better');
    expect(result.current.state).toEqual({ phase: 'idle' });
  });

  it.each<{ title: string; ai: Partial<AiClient>; put?: number; message: string }>([
    { title: 'a 422', ai: { enhanceImage: async () => Promise.reject(new APIClientError('x', 422)) }, message: "We couldn't process this image. Try a different photo." },
    { title: 'a 502', ai: { enhanceImage: async () => Promise.reject(new APIClientError('x', 502)) }, message: 'Enhancement is temporarily unavailable. Please try again.' },
    { title: 'a 403 of the upload address', ai: { presignRawUpload: async () => Promise.reject(new APIClientError('x', 403)) }, message: "We couldn't access that image." },
    { title: 'a time-out', ai: { enhanceImage: async () => Promise.reject(new APIClientError('x', 0, 'TIMEOUT')) }, message: 'Enhancement failed. Please try again.' },
    { title: 'a refused upload PUT', ai: {}, put: 500, message: 'Enhancement failed. Please try again.' },
  ])('$title ends in the error phase with its text', async ({ ai, put, message }) => {
    if (put) fetchMock.mockResolvedValue(new Response('', { status: put }));
    const { result } = setUp(fakeAi(ai));
    await act(() => result.current.enhance(photo));
    expect(result.current.state).toEqual({ phase: 'error', message });
  });

  it('ignores a second enhance while one runs, and accept outside the preview', async () => {
    let release: (value: { assetId: string; uploadUrl: string }) => void = () => undefined;
    const ai = fakeAi({ presignRawUpload: vi.fn(() => new Promise<{ assetId: string; uploadUrl: string }>((resolve) => (release = resolve))) });
    const { result, saveEnhanced } = setUp(ai);
    await act(async () => {
      void result.current.enhance(photo);
    });
    expect(result.current.state.phase).toBe('uploading');
    await act(async () => {
      void result.current.enhance(photo);
      await result.current.accept();
    });
    expect(ai.presignRawUpload).toHaveBeenCalledTimes(1);
    expect(saveEnhanced).not.toHaveBeenCalled();
    await act(async () => release({ assetId: 'a-1', uploadUrl: 'https://up.test/u' }));
    await waitFor(() => expect(result.current.state.phase).toBe('preview'));
  });

  it('a discard drops what an earlier run answers later, and a failed accept can be tried again', async () => {
    let release: (value: { enhancedUrl: string }) => void = () => undefined;
    const ai = fakeAi({ enhanceImage: vi.fn(() => new Promise<{ enhancedUrl: string }>((resolve) => (release = resolve))) });
    const { result, saveEnhanced } = setUp(ai);
    await act(async () => {
      void result.current.enhance(photo);
    });
    await waitFor(() => expect(result.current.state.phase).toBe('enhancing'));
    act(() => result.current.discard());
    await act(async () => release({ enhancedUrl: 'https://media.test/late.png' }));
    expect(result.current.state).toEqual({ phase: 'idle' });

    (ai.enhanceImage as ReturnType<typeof vi.fn>).mockResolvedValue({ enhancedUrl: 'https://media.test/e.png' });
    await act(() => result.current.enhance(photo));
    fetchMock.mockResolvedValueOnce(new Response('', { status: 404 }));
    await act(() => result.current.accept());
    expect(result.current.state).toEqual({ phase: 'error', message: 'Enhancement failed. Please try again.' });
    expect(saveEnhanced).not.toHaveBeenCalled();
  });
});
