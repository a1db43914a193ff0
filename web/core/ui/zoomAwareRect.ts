export interface ZoomAwareRect {
  top: number;
  bottom: number;
  left: number;
  right: number;
  width: number;
  height: number;
  viewportWidth: number;
  viewportHeight: number;
}

function documentZoom(): number {
  if (typeof document === 'undefined') return 1;
  const zoom = Number(getComputedStyle(document.documentElement).zoom);
  return Number.isFinite(zoom) && zoom > 0 ? zoom : 1;
}

/** Measures in the document's own CSS pixels, which fixed popovers need while the page itself is zoomed. */
export function zoomAwareRect(element: Element): ZoomAwareRect {
  const zoom = documentZoom();
  const rect = element.getBoundingClientRect();
  return {
    top: rect.top / zoom,
    bottom: rect.bottom / zoom,
    left: rect.left / zoom,
    right: rect.right / zoom,
    width: rect.width / zoom,
    height: rect.height / zoom,
    viewportWidth: window.innerWidth / zoom,
    viewportHeight: window.innerHeight / zoom,
  };
}
