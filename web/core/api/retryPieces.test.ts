// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { APIClientError } from './APIClientError';
import { isIdempotentRequest } from './isIdempotentRequest';
import { isRetryableError } from './isRetryableError';
import { parseRetryAfter } from './parseRetryAfter';
import { Semaphore } from './Semaphore';
import { withRetry } from './withRetry';

const NOW = Date.parse('2025-03-05T12:00:00Z');

describe('parseRetryAfter', () => {
  it.each<{ value: string | null | undefined; ms: number | undefined }>([
    { value: null, ms: undefined },
    { value: undefined, ms: undefined },
    { value: '', ms: undefined },
    { value: '   ', ms: undefined },
    { value: '2', ms: 2000 },
    { value: ' 20 ', ms: 20000 },
    { value: '0', ms: 0 },
    { value: 'Wed, 05 Mar 2025 12:00:07 GMT', ms: 7000 },
    { value: 'Wed, 05 Mar 2025 11:59:00 GMT', ms: 0 },
    { value: 'soon', ms: undefined },
  ])('$value → $ms', ({ value, ms }) => {
    expect(parseRetryAfter(value, NOW)).toBe(ms);
  });
});

describe('isRetryableError', () => {
  it.each<{ error: unknown; retryable: boolean }>([
    { error: new APIClientError('x', 503), retryable: true },
    { error: new APIClientError('x', 429), retryable: true },
    { error: new APIClientError('x', 0, 'TIMEOUT'), retryable: true },
    { error: new APIClientError('x', undefined, 'UNKNOWN_ERROR'), retryable: true },
    { error: new APIClientError('x', 501), retryable: false },
    { error: new APIClientError('x', 408), retryable: false },
    { error: new APIClientError('x', 401), retryable: false },
    { error: { status: 502 }, retryable: true },
    { error: { status: 404 }, retryable: false },
    { error: { statusCode: 404, status: 503 }, retryable: false },
    { error: new Error('plain'), retryable: true },
    { error: 'text', retryable: true },
  ])('$error → $retryable', ({ error, retryable }) => {
    expect(isRetryableError(error)).toBe(retryable);
  });
});

describe('isIdempotentRequest', () => {
  it.each<{ method: string; headers?: Record<string, string>; idempotent: boolean }>([
    { method: 'GET', idempotent: true },
    { method: 'delete', idempotent: true },
    { method: 'HEAD', idempotent: true },
    { method: 'POST', idempotent: false },
    { method: 'PATCH', idempotent: false },
    { method: 'POST', headers: { 'IDEMPOTENCY-KEY': 'abc' }, idempotent: true },
    { method: 'POST', headers: { 'Idempotency-Key': '' }, idempotent: false },
    { method: 'POST', headers: { 'X-Idempotency-Key': 'abc' }, idempotent: false },
  ])('$method $headers → $idempotent', ({ method, headers, idempotent }) => {
    expect(isIdempotentRequest(method, headers)).toBe(idempotent);
  });
});

describe('withRetry', () => {
  it('stops after maxAttempts and throws the last failure, telling onRetry each wait', async () => {
    let n = 0;
    const onRetry = vi.fn();
    const sleep = vi.fn(async () => {});
    const failing = async () => {
      n += 1;
      throw new APIClientError(`failure ${n}`, 503);
    };
    await expect(withRetry(failing, { maxAttempts: 3, sleep, random: () => 0.5, onRetry })).rejects.toThrow('failure 3');
    expect(onRetry.mock.calls.map(([info]) => [info.attempt, info.delayMs])).toEqual([
      [1, 150],
      [2, 300],
    ]);
    expect(sleep.mock.calls).toEqual([[150], [300]]);
  });

  it.each([0, -2, 1])('runs once with maxAttempts %s', async (maxAttempts) => {
    const fn = vi.fn(async () => {
      throw new Error('no');
    });
    await expect(withRetry(fn, { maxAttempts, sleep: async () => {} })).rejects.toThrow('no');
    expect(fn).toHaveBeenCalledTimes(1);
  });

  it('caps the back-off at maxDelayMs and ignores an unusable Retry-After', async () => {
    const waits: number[] = [];
    const fn = async () => {
      throw Object.assign(new Error('x'), { retryAfterMs: Number.NaN });
    };
    await expect(
      withRetry(fn, { maxAttempts: 6, baseDelayMs: 1000, maxDelayMs: 5000, random: () => 0.9999, sleep: async (ms) => void waits.push(ms) }),
    ).rejects.toThrow();
    expect(waits).toEqual([999, 1999, 3999, 4999, 4999]);
  });
});

describe('Semaphore', () => {
  it.each([0, 1.5, -1, Number.NaN])('refuses maxConcurrency %s', (max) => {
    expect(() => new Semaphore(max)).toThrow('Semaphore maxConcurrency must be a positive integer');
  });

  it('hands permits to waiters first come, first served and ignores a surplus release', async () => {
    const semaphore = new Semaphore(1);
    const order: string[] = [];
    await semaphore.acquire();
    const a = semaphore.acquire().then(() => order.push('a'));
    const b = semaphore.acquire().then(() => order.push('b'));
    expect(semaphore.pending).toBe(2);
    semaphore.release();
    await a;
    semaphore.release();
    await b;
    expect(order).toEqual(['a', 'b']);
    semaphore.release();
    semaphore.release();
    expect(semaphore.free).toBe(1);
  });

  it('releases its permit when the work fails', async () => {
    const semaphore = new Semaphore(2);
    await expect(semaphore.run(async () => Promise.reject(new Error('boom')))).rejects.toThrow('boom');
    expect(semaphore.free).toBe(2);
  });
});
