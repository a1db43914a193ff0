import { useCallback, useLayoutEffect, useRef } from 'react';
import { openOverlayLayer } from './overlayStack';

export interface OverlayLayerOptions {
  /** Escape pressed anywhere reaches it while it is on top: for a popover or panel without a focus trap to hand it. */
  anywhere?: boolean;
}

/**
 * Puts a drawer, dialog or popover on the overlay stack while it is active and gives back its Escape handler, which
 * acts only while nothing was opened above it (a dialog opened from a drawer closes alone) and tells whether it did.
 */
export function useOverlayLayer(
  active: boolean,
  onEscape: (() => void) | undefined,
  { anywhere = false }: OverlayLayerOptions = {},
): (() => boolean) | undefined {
  const layerRef = useRef<ReturnType<typeof openOverlayLayer> | null>(null);
  const escapeRef = useRef(onEscape);
  escapeRef.current = onEscape;

  // Before the first paint, like the focus: an Escape pressed the moment the layer shows is already its own.
  useLayoutEffect(() => {
    if (!active) return;
    const layer = openOverlayLayer(anywhere ? () => escapeRef.current?.() : undefined);
    layerRef.current = layer;
    return () => {
      layer.close();
      layerRef.current = null;
    };
  }, [active, anywhere]);

  const onTopmostEscape = useCallback(() => {
    if (!(layerRef.current?.isTopmost() ?? true)) return false;
    escapeRef.current?.();
    return true;
  }, []);
  return onEscape ? onTopmostEscape : undefined;
}
