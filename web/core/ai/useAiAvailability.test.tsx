import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { checkAiHealth } from './checkAiHealth';
import { useAiAvailability } from './useAiAvailability';

vi.mock('./checkAiHealth', () => ({ checkAiHealth: vi.fn() }));
vi.mock('../workspace/useWorkspace', () => ({ useWorkspace: () => ({ needsSelection: false }) }));
const health = vi.mocked(checkAiHealth);

beforeEach(() => {
  vi.useFakeTimers();
  health.mockReset();
});
afterEach(() => vi.useRealTimers());

const flush = () => act(async () => undefined);

describe('useAiAvailability', () => {
  it('is ready once the first check answers, and checks again every minute and on focus', async () => {
    health.mockResolvedValue(true);
    const { result } = renderHook(() => useAiAvailability());
    expect(result.current.ready).toBe(false);
    await flush();
    expect(result.current).toEqual({ configured: true, reachable: true, ready: true, needsWorkspace: false });
    expect(health).toHaveBeenCalledTimes(1);

    await act(async () => vi.advanceTimersByTime(60_000));
    expect(health).toHaveBeenCalledTimes(2);
    health.mockResolvedValue(false);
    await act(async () => window.dispatchEvent(new Event('focus')));
    expect(result.current.ready).toBe(false);
  });

  it('goes unreachable at once when offline, checks on coming online, and never runs two checks together', async () => {
    let answer: (healthy: boolean) => void = () => undefined;
    health.mockImplementation(() => new Promise<boolean>((resolve) => (answer = resolve)));
    const { result, unmount } = renderHook(() => useAiAvailability());
    await act(async () => window.dispatchEvent(new Event('focus')));
    expect(health).toHaveBeenCalledTimes(1);
    await act(async () => answer(true));
    expect(result.current.reachable).toBe(true);

    await act(async () => window.dispatchEvent(new Event('offline')));
    expect(result.current.reachable).toBe(false);
    await act(async () => window.dispatchEvent(new Event('online')));
    expect(health).toHaveBeenCalledTimes(2);
    unmount();
    await act(async () => answer(true));
    await act(async () => vi.advanceTimersByTime(120_000));
    expect(health).toHaveBeenCalledTimes(2);
  });
});
