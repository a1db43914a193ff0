export const CHART_WIDTH = 714;
export const CHART_HEIGHT = 150;
const BASELINE = 142;
const RISE = 132;

export interface ChartPoint {
  x: number;
  y: number;
}

/** Point i of n across the drawing, the value's height against the axis top. */
export function chartPoints(values: readonly number[], axisTop: number): ChartPoint[] {
  const n = values.length;
  return values.map((value, index) => ({
    x: n === 1 ? CHART_WIDTH / 2 : (index / (n - 1)) * CHART_WIDTH,
    y: BASELINE - (value / axisTop) * RISE,
  }));
}

export const polylineOf = (points: readonly ChartPoint[]) => points.map((point) => `${point.x.toFixed(1)},${point.y.toFixed(1)}`).join(' ');

/** The points under the date labels: the first, the last and every ceil(n / 4)-th. */
export function dateLabelIndexes(count: number): number[] {
  if (count === 0) return [];
  const step = Math.ceil(count / 4);
  const indexes = new Set<number>([0]);
  for (let index = step; index < count; index += step) indexes.add(index);
  indexes.add(count - 1);
  return [...indexes].sort((a, b) => a - b);
}

/** The change against the previous window in per cent; none without a previous total. */
export function revenueChange(total: number, previousTotal: number): number | null {
  return previousTotal === 0 ? null : ((total - previousTotal) / previousTotal) * 100;
}

/** The point nearest to a pointer at this fraction of the width. */
export function nearestPoint(fraction: number, count: number): number {
  return Math.round(Math.min(1, Math.max(0, fraction)) * (count - 1));
}

/** The point a key selects from the one selected (null: none). */
export function pointAfterKey(key: string, selected: number | null, count: number): number | null {
  if (count === 0) return null;
  switch (key) {
    case 'ArrowRight':
      return selected === null ? 0 : Math.min(count - 1, selected + 1);
    case 'ArrowLeft':
      return selected === null ? count - 1 : Math.max(0, selected - 1);
    case 'Home':
      return 0;
    case 'End':
      return count - 1;
    default:
      return selected;
  }
}
