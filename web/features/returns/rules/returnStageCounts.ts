import type { ReturnRecord, ReturnStage } from '../model/ReturnRecord';
import { RETURN_STAGES } from '../model/returnValueSets';
import { returnStage } from './returnStage';

export function returnStageCounts(returns: readonly ReturnRecord[]): Record<ReturnStage, number> {
  const counts = Object.fromEntries(RETURN_STAGES.map((stage) => [stage, 0])) as Record<ReturnStage, number>;
  counts.All = returns.length;
  for (const record of returns) counts[returnStage(record.status)] += 1;
  return counts;
}
