import { translate } from '../../../core/i18n/translate';
import { countLineKey } from '../model/countLineKey';
import type { CountLine, CountSession } from '../model/CountSession';

export interface ScanResult {
  ok: boolean;
  message: string;
}

const grew = (before: CountLine, after: CountLine): boolean =>
  after.mode === 'serial' ? (after.scanned ?? 0) > (before.scanned ?? 0) : (after.countedQuantity ?? 0) > (before.countedQuantity ?? 0);

/** The first line that was there before and grew with this scan. */
export function changedLine(before: CountSession, after: CountSession): CountLine | undefined {
  const previous = new Map(before.lines.map((line) => [countLineKey(line), line]));
  return after.lines.find((line) => {
    const old = previous.get(countLineKey(line));
    return old !== undefined && grew(old, line);
  });
}

/** What a scan did, told the way the count dialog shows it; `accepted` holds the lower-cased codes that made a line grow. */
export function scanResult(before: CountSession, after: CountSession, code: string, accepted: ReadonlySet<string>): ScanResult {
  const line = changedLine(before, after);
  if (!line) return { ok: false, message: translate('audit', accepted.has(code.toLowerCase()) ? 'count.alreadyCounted' : 'count.notExpected') };
  const message =
    line.mode === 'serial'
      ? translate('audit', 'count.countedSerial', { product: line.product, scanned: line.scanned ?? 0, expected: line.expectedQuantity })
      : translate('audit', 'count.countedQuantity', { product: line.product, counted: line.countedQuantity ?? 0 });
  return { ok: true, message };
}
