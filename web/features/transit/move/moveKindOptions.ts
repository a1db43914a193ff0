import type { TransitMoveKind } from '../model/transitMoveKind';

/** The three kind buttons in their order, with their label and hint keys. */
export const MOVE_KIND_OPTIONS: ReadonlyArray<{ value: TransitMoveKind; label: string; hint: string }> = [
  { value: 'to-transit', label: 'move.kindToTransit', hint: 'move.hintToTransit' },
  { value: 'to-inventory', label: 'move.kindToInventory', hint: 'move.hintToInventory' },
  { value: 'between', label: 'move.kindBetween', hint: 'move.hintBetween' },
];
