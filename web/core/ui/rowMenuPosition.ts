import type { ZoomAwareRect } from './zoomAwareRect';

export const ROW_MENU_WIDTH = 250;

/** Below the button, right edges aligned, kept 8 px inside the viewport. */
export function rowMenuPosition(rect: ZoomAwareRect): { top: number; left: number } {
  return {
    top: Math.max(8, Math.min(rect.bottom + 4, rect.viewportHeight - 330)),
    left: Math.max(8, Math.min(rect.right - ROW_MENU_WIDTH, rect.viewportWidth - ROW_MENU_WIDTH - 8)),
  };
}
