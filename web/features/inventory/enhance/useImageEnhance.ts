import { useCallback, useEffect, useRef, useState } from 'react';
import type { AiClient } from '../../../core/session/AiClient';
import { enhanceErrorMessage } from './enhanceErrorMessage';

export type EnhanceState =
  | { phase: 'idle' }
  | { phase: 'uploading' }
  | { phase: 'enhancing' }
  | { phase: 'preview'; enhancedUrl: string }
  | { phase: 'error'; message: string };

/** A failed PUT or GET of the picture itself carries no status, and so reads as the generic failure. */
class PictureTransferFailed extends Error {}

const statusOf = (failure: unknown) => {
  const status = (failure as { statusCode?: unknown } | null)?.statusCode;
  return typeof status === 'number' ? status : undefined;
};

/** The three-step enhancement of one chosen photo, then its acceptance. */
export function useImageEnhance({ ai, saveEnhanced }: { ai?: AiClient; saveEnhanced: (blob: Blob) => Promise<void> }) {
  const [state, setState] = useState<EnhanceState>({ phase: 'idle' });
  const phase = useRef<EnhanceState['phase']>('idle');
  const kept = useRef<string | null>(null);
  // Each run is numbered, so a discard or unmount drops what an older run answers later.
  const run = useRef(0);

  const move = useCallback((next: EnhanceState) => {
    phase.current = next.phase;
    setState(next);
  }, []);
  useEffect(
    () => () => {
      run.current += 1;
    },
    [],
  );

  const fail = useCallback((mine: number, failure: unknown) => {
    if (run.current === mine) move({ phase: 'error', message: enhanceErrorMessage(statusOf(failure)) });
  }, [move]);

  const enhance = useCallback(
    async (file: Blob) => {
      if (!ai || (phase.current !== 'idle' && phase.current !== 'error')) return;
      const mine = ++run.current;
      kept.current = null;
      move({ phase: 'uploading' });
      try {
        const { assetId, uploadUrl } = await ai.presignRawUpload();
        if (run.current !== mine) return;
        const put = await fetch(uploadUrl, { method: 'PUT', body: file }).catch(() => null);
        if (!put?.ok) throw new PictureTransferFailed();
        if (run.current !== mine) return;
        move({ phase: 'enhancing' });
        const { enhancedUrl } = await ai.enhanceImage({ assetId });
        if (run.current !== mine) return;
        kept.current = enhancedUrl;
        move({ phase: 'preview', enhancedUrl });
      } catch (failure) {
        fail(mine, failure);
      }
    },
    [ai, fail, move],
  );

  const accept = useCallback(async () => {
    const url = kept.current;
    if (phase.current !== 'preview' || !url) return;
    const mine = ++run.current;
    try {
      const answer = await fetch(url).catch(() => null);
      if (!answer?.ok) throw new PictureTransferFailed();
      await saveEnhanced(await answer.blob());
      if (run.current !== mine) return;
      kept.current = null;
      move({ phase: 'idle' });
    } catch (failure) {
      fail(mine, failure);
    }
  }, [fail, move, saveEnhanced]);

  const discard = useCallback(() => {
    run.current += 1;
    kept.current = null;
    move({ phase: 'idle' });
  }, [move]);

  return { state, enhance, accept, discard };
}
