import { parseOnHand } from './parseOnHand';

export type MovementChangeView =
  | { kind: 'text'; previous: string; next: string }
  | { kind: 'number'; direction: 'up' | 'down' | 'none'; before: number; after: number; delta: number; deltaText: string };

/** How the cell "Previous → new" shows a pair of values: with a direction when both are counts. */
export function movementChangeOf(previous: string, next: string): MovementChangeView {
  const before = parseOnHand(previous);
  const after = parseOnHand(next);
  if (before === undefined || after === undefined) return { kind: 'text', previous, next };
  const delta = after - before;
  const direction = delta > 0 ? 'up' : delta < 0 ? 'down' : 'none';
  const deltaText = delta > 0 ? `(+${delta})` : delta < 0 ? `(\u2212${-delta})` : '(0)';
  return { kind: 'number', direction, before, after, delta: Math.abs(delta), deltaText };
}
