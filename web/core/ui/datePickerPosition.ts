import type { ZoomAwareRect } from './zoomAwareRect';

export const DATE_POPOVER_WIDTH = 288;
const POPOVER_HEIGHT = 356;
const GAP = 6;
const EDGE = 12;
const MARGIN = 8;

export function datePickerPosition(trigger: ZoomAwareRect): { top: number; left: number } {
  const spaceBelow = trigger.viewportHeight - trigger.bottom;
  const room = POPOVER_HEIGHT + EDGE;
  const top = spaceBelow < room && trigger.top > room ? trigger.top - POPOVER_HEIGHT - GAP : trigger.bottom + GAP;
  const left = Math.min(Math.max(trigger.left, MARGIN), trigger.viewportWidth - DATE_POPOVER_WIDTH - MARGIN);
  return { top, left };
}
