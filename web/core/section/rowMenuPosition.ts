import type { ZoomAwareRect } from '../ui/zoomAwareRect';

export const ROW_MENU_WIDTH = 250;

/** Which of the trigger's edges the menu lines up with. */
export type RowMenuEdge = 'left' | 'right';

export type RowMenuPlacement = { top: number; left: number } | { top: number; right: number };

/** Below the button, right edges aligned, kept 8 px inside the viewport. */
export function rowMenuPosition(rect: ZoomAwareRect): { top: number; left: number } {
  return {
    top: Math.max(8, Math.min(rect.bottom + 4, rect.viewportHeight - 330)),
    left: Math.max(8, Math.min(rect.right - ROW_MENU_WIDTH, rect.viewportWidth - ROW_MENU_WIDTH - 8)),
  };
}

/** Just below the button, anchored by its right edge to the button's, at least 10 px from the viewport's right. */
export function rowMenuRightEdgePosition(rect: ZoomAwareRect): { top: number; right: number } {
  return { top: rect.bottom + 4, right: Math.max(10, rect.viewportWidth - rect.right) };
}

export const ROW_MENU_PLACEMENT: Record<RowMenuEdge, (rect: ZoomAwareRect) => RowMenuPlacement> = {
  left: rowMenuPosition,
  right: rowMenuRightEdgePosition,
};
