// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setAuthTokenProvider, setTenantProvider } from '../../../../core/api/authProviders';
import { fetchReceipt, RECEIPT_RETRY_DELAY_MS } from './fetchReceipt';

const PDF = '%PDF-1.4';
const text = (bytes: Uint8Array) => new TextDecoder().decode(bytes);
const answer = (status: number) => new Response(status === 200 ? PDF : '{}', { status });
// Answers nothing until the request is aborted, as a stalled service does.
const stalled = (_url: string, init: RequestInit) =>
  new Promise<Response>((_resolve, reject) => init.signal!.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError'))));

describe('a payment receipt download', () => {
  let fetchMock: ReturnType<typeof vi.fn>;
  beforeEach(() => {
    vi.useFakeTimers();
    fetchMock = vi.fn();
    vi.stubGlobal('fetch', fetchMock);
    setAuthTokenProvider(async () => 'token-1');
    setTenantProvider(() => 'workspace-2');
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
    setAuthTokenProvider(undefined);
    setTenantProvider(undefined);
  });

  it('names the chosen workspace beside the token and asks for the older shape', async () => {
    fetchMock.mockResolvedValueOnce(answer(200));
    expect(text(await fetchReceipt('inv 1', 'pay/1'))).toBe(PDF);
    const [url, init] = fetchMock.mock.calls[0] as [string, RequestInit];
    expect(url).toMatch(/\/invoices\/inv%201\/payments\/pay%2F1\/receipt$/);
    expect(init.headers).toEqual({ Accept: 'application/vnd.qmh.classic+json', Authorization: 'Bearer token-1', 'X-Tenant-ID': 'workspace-2' });
  });

  it.each([
    { title: 'a receipt not made yet is asked once more after the pause', answers: [404, 200], result: PDF },
    { title: 'a second 404 fails', answers: [404, 404], result: 404 },
    { title: 'another failure is not asked again', answers: [500], result: 500 },
  ])('$title', async ({ answers, result }) => {
    for (const status of answers) fetchMock.mockResolvedValueOnce(answer(status));
    const outcome = fetchReceipt('inv-1', 'pay-1').then(
      (bytes) => text(bytes),
      (failure: { statusCode?: number }) => failure.statusCode,
    );
    await vi.advanceTimersByTimeAsync(RECEIPT_RETRY_DELAY_MS - 1);
    expect(fetchMock).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(await outcome).toEqual(result);
    expect(fetchMock).toHaveBeenCalledTimes(answers.length);
  });

  it('gives up on a stalled answer after 30 s', async () => {
    fetchMock.mockImplementation(stalled);
    let settled = false;
    const outcome = fetchReceipt('inv-1', 'pay-1').finally(() => (settled = true));
    outcome.catch(() => undefined);
    await vi.advanceTimersByTimeAsync(29_999);
    expect(settled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    await expect(outcome).rejects.toThrow();
  });
});
