import { useCallback, useEffect, useState } from 'react';
import { copyToClipboard } from './copyToClipboard';

export const COPIED_MARK_MS = 1500;

/** Which serial was copied last (the mark fades 1500 ms after it last moved) and whether a copy failed. */
export function useCopiedSerial() {
  const [copiedSerialId, setCopiedSerialId] = useState<string | null>(null);
  const [copyFailed, setCopyFailed] = useState(false);

  useEffect(() => {
    if (copiedSerialId === null) return;
    const timer = setTimeout(() => setCopiedSerialId(null), COPIED_MARK_MS);
    return () => clearTimeout(timer);
  }, [copiedSerialId]);

  const copy = useCallback(async (serialId: string, text: string) => {
    if (await copyToClipboard(text)) {
      setCopyFailed(false);
      setCopiedSerialId(serialId);
    } else {
      setCopyFailed(true);
    }
  }, []);

  return { copiedSerialId, copyFailed, copy };
}
