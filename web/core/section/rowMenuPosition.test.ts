// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { rowMenuRightEdgePosition } from './rowMenuPosition';
import type { ZoomAwareRect } from '../ui/zoomAwareRect';

const trigger = (right: number, bottom: number, viewportWidth = 1280): ZoomAwareRect => ({
  top: bottom - 30,
  bottom,
  left: right - 30,
  right,
  width: 30,
  height: 30,
  viewportWidth,
  viewportHeight: 800,
});

describe('rowMenuRightEdgePosition', () => {
  it.each<{ what: string; rect: ZoomAwareRect; top: number; right: number }>([
    { what: 'a trigger inside the viewport', rect: trigger(1220, 300), top: 304, right: 60 },
    { what: 'a trigger 4 px from the right', rect: trigger(1276, 300), top: 304, right: 10 },
    { what: 'a trigger past the right edge', rect: trigger(1400, 300), top: 304, right: 10 },
    { what: 'a trigger near the bottom', rect: trigger(600, 790, 1024), top: 794, right: 424 },
  ])('$what: 4 px below, right edge at the larger of 10 and the space right of it', ({ rect, top, right }) => {
    expect(rowMenuRightEdgePosition(rect)).toEqual({ top, right });
  });
});
