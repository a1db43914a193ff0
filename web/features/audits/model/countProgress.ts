import type { CountSession } from './CountSession';

export interface CountProgress {
  total: number;
  counted: number;
  discrepancies: number;
  matches: number;
  complete: boolean;
}

export function countProgress(session: Pick<CountSession, 'lines'>): CountProgress {
  const counted = session.lines.filter((line) => line.countedQuantity !== null);
  const discrepancies = counted.filter((line) => line.countedQuantity !== line.expectedQuantity).length;
  const total = session.lines.length;
  return {
    total,
    counted: counted.length,
    discrepancies,
    matches: counted.length - discrepancies,
    complete: total > 0 && counted.length === total,
  };
}
