import type { RefundMethod, ReturnReason, ReturnResolution } from './ReturnRecord';
import { RETURN_NOTE_LABELS as LABEL } from './returnNoteLabels';
import { REFUND_METHODS, RETURN_REASONS, RETURN_RESOLUTIONS } from './returnValueSets';

export interface ParsedReturnNotes {
  reason: ReturnReason;
  resolution?: ReturnResolution;
  refundMethod?: RefundMethod;
  refundAmount?: number;
  notes: string;
}

const oneOf = <T extends string>(values: readonly T[], text: string): T | undefined => values.find((value) => value === text);

function amountOf(text: string): number | undefined {
  const trimmed = text.trim();
  const amount = trimmed === '' ? 0 : Number(trimmed);
  return Number.isFinite(amount) ? amount : undefined;
}

type Slot = 'reason' | 'resolution' | 'refundMethod' | 'refundAmount';

/**
 * Reads the labelled block that the POST body writes first: reason, resolution and, for a refund, method and
 * amount, each at most once and in that order. Every later line is the user's, so a note that happens to
 * begin with a label stays a note.
 */
export function parseReturnNotes(text: string | null | undefined): ParsedReturnNotes {
  const parsed: ParsedReturnNotes = { reason: 'Other', notes: '' };
  const lines = (text ?? '').split('\n');
  const slots: Slot[] = ['reason', 'resolution', 'refundMethod', 'refundAmount'];
  let next = 0;
  let index = 0;
  for (; index < lines.length; index += 1) {
    const line = lines[index];
    if (line.trim() === '') continue;
    const slot = slots.slice(next).find((candidate) => line.startsWith(LABEL[candidate]));
    if (!slot || ((slot === 'refundMethod' || slot === 'refundAmount') && parsed.resolution !== 'Refund')) break;
    const rest = line.slice(LABEL[slot].length);
    if (slot === 'reason') parsed.reason = oneOf(RETURN_REASONS, rest) ?? 'Other';
    if (slot === 'resolution') parsed.resolution = oneOf(RETURN_RESOLUTIONS, rest);
    if (slot === 'refundMethod') parsed.refundMethod = oneOf(REFUND_METHODS, rest);
    if (slot === 'refundAmount') parsed.refundAmount = amountOf(rest);
    next = slots.indexOf(slot) + 1;
  }
  parsed.notes = lines
    .slice(index)
    .filter((line) => line.trim() !== '')
    .join('\n')
    .trim();
  return parsed;
}
