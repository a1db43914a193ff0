import { useCallback, useEffect, useRef } from 'react';
import { openOverlayLayer } from './overlayStack';

/**
 * Puts a drawer or dialog on the overlay stack while it is active and gives back its Escape handler, which acts only
 * while nothing was opened above it (a dialog opened from a drawer closes alone).
 */
export function useOverlayLayer(active: boolean, onEscape: (() => void) | undefined): (() => void) | undefined {
  const layerRef = useRef<ReturnType<typeof openOverlayLayer> | null>(null);
  const escapeRef = useRef(onEscape);
  escapeRef.current = onEscape;

  useEffect(() => {
    if (!active) return;
    const layer = openOverlayLayer();
    layerRef.current = layer;
    return () => {
      layer.close();
      layerRef.current = null;
    };
  }, [active]);

  const onTopmostEscape = useCallback(() => {
    if (layerRef.current?.isTopmost() ?? true) escapeRef.current?.();
  }, []);
  return onEscape ? onTopmostEscape : undefined;
}
