import { useEffect, useState } from 'react';
import { isDesktopHost } from '../../../../core/host/hostBridge';
import { blobToDataUrl } from './blobToDataUrl';

export interface PictureState {
  shown: string | undefined;
  failed: boolean;
  markFailed: () => void;
}

/**
 * What a picture element shows for `src`. In a browser the address itself; inside the host the picture is
 * downloaded (through the host's HTTP client) and shown as a data address. A late answer for an old `src` is dropped.
 */
export function useDownloadedPicture(src: string | undefined): PictureState {
  const desktop = isDesktopHost();
  const [downloaded, setDownloaded] = useState<string | undefined>();
  const [failedFor, setFailedFor] = useState<string | undefined>();

  useEffect(() => {
    setDownloaded(undefined);
    if (!desktop || !src) return;
    let current = true;
    void (async () => {
      try {
        const response = await fetch(src);
        if (!response.ok) throw new Error(`HTTP ${response.status}`);
        const bytes = await response.arrayBuffer();
        const url = await blobToDataUrl(new Blob([bytes], { type: response.headers.get('Content-Type') || 'image/jpeg' }));
        if (current) setDownloaded(url);
      } catch {
        if (current) setFailedFor(src);
      }
    })();
    return () => {
      current = false;
    };
  }, [desktop, src]);

  return {
    shown: desktop ? downloaded : src,
    failed: failedFor !== undefined && failedFor === src,
    markFailed: () => setFailedFor(src),
  };
}
