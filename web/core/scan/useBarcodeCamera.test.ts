import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { repeatFilter } from './repeatFilter';
import { DETECT_EVERY_MS, useBarcodeCamera } from './useBarcodeCamera';

describe('repeatFilter', () => {
  it.each<[string, Array<[string, number]>, string[]]>([
    ['one code held in view for 4.5 s', [['A', 0], ['A', 700], ['A', 1400], ['A', 1999], ['A', 2000], ['A', 4500]], ['A@0', 'A@2000', 'A@4500']],
    ['two codes take turns', [['A', 0], ['B', 100], ['A', 200], ['B', 2100]], ['A@0', 'B@100', 'B@2100']],
  ])('%s', (_title, reads, accepted) => {
    let now = 0;
    const isNew = repeatFilter(2000, () => now);
    const seen = reads.filter(([code, at]) => ((now = at), isNew(code))).map(([code, at]) => `${code}@${at}`);
    expect(seen).toEqual(accepted);
  });
});

describe('useBarcodeCamera', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    const stream = { getTracks: () => [] } as unknown as MediaStream;
    Object.defineProperty(navigator, 'mediaDevices', { configurable: true, value: { getUserMedia: vi.fn(async () => stream) } });
    vi.stubGlobal(
      'BarcodeDetector',
      class {
        detect = async () => [{ rawValue: '098765432105' }];
      },
    );
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
  });

  it('a code held in front of the camera is one scan per repeat window, not one per detection', async () => {
    const onCode = vi.fn();
    const video = { play: async () => undefined } as unknown as HTMLVideoElement;
    renderHook(() => useBarcodeCamera({ active: true, videoRef: { current: video }, busy: () => false, onCode }));
    // Six detections in 4.5 s, as a code held still gives.
    for (let tick = 0; tick < 6; tick += 1) await act(() => vi.advanceTimersByTimeAsync(DETECT_EVERY_MS));
    expect(onCode.mock.calls).toEqual([['098765432105'], ['098765432105']]);
  });
});
