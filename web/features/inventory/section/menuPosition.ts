import type { ZoomAwareRect } from '../../../core/ui/zoomAwareRect';

export const ACTION_MENU_WIDTH = 250;

/** Below the button, right edges aligned, kept 8 px inside the viewport. */
export function menuPosition(rect: ZoomAwareRect): { top: number; left: number } {
  return {
    top: Math.max(8, Math.min(rect.bottom + 4, rect.viewportHeight - 330)),
    left: Math.max(8, Math.min(rect.right - ACTION_MENU_WIDTH, rect.viewportWidth - ACTION_MENU_WIDTH - 8)),
  };
}
