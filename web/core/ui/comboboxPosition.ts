import type { ZoomAwareRect } from './zoomAwareRect';

export interface ListPosition {
  left: number;
  width: number;
  top?: number;
  bottom?: number;
  maxHeight: number;
}

const LIST_MAX_HEIGHT = 232;
const GAP = 4;
const EDGE = 12;

/** Below the input unless it lacks room there and has more above. */
export function comboboxPosition(input: ZoomAwareRect): ListPosition {
  const spaceBelow = input.viewportHeight - input.bottom;
  if (spaceBelow < LIST_MAX_HEIGHT + EDGE && input.top > spaceBelow) {
    return {
      left: input.left,
      width: input.width,
      bottom: input.viewportHeight - input.top + GAP,
      maxHeight: Math.min(LIST_MAX_HEIGHT, input.top - EDGE),
    };
  }
  return { left: input.left, width: input.width, top: input.bottom + GAP, maxHeight: Math.min(LIST_MAX_HEIGHT, spaceBelow - EDGE) };
}
