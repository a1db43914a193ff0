import { LoaderCircle } from 'lucide-react';
import { FieldError } from '../../../core/forms/FieldError';
import type { FormState } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { countLineKey } from '../model/countLineKey';
import type { CountLine } from '../model/CountSession';
import { countFieldName } from './validateTypedCounts';

interface CountLineRowProps {
  line: CountLine;
  open: boolean;
  busy: string | null;
  typed: string | undefined;
  form: FormState<Record<string, string>>;
  onType: (text: string) => void;
  onCommit: () => void;
  onMarkMissing: () => void;
}

function differenceText(line: CountLine, t: (key: string, values?: Record<string, unknown>) => string): string {
  if (line.countedQuantity === null) {
    const remaining = line.expectedQuantity - (line.scanned ?? 0) - (line.missing ?? 0);
    const started = line.mode === 'serial' && ((line.scanned ?? 0) > 0 || (line.missing ?? 0) > 0);
    return started ? t('count.left', { count: remaining }) : t('count.notCounted');
  }
  const difference = line.countedQuantity - line.expectedQuantity;
  if (difference === 0) return t('count.match');
  return difference > 0 ? `+${difference}` : String(difference);
}

export function CountLineRow({ line, open, busy, typed, form, onType, onCommit, onMarkMissing }: CountLineRowProps) {
  const { t } = useT('audit');
  const key = countLineKey(line);
  const field = countFieldName(key);
  const remaining = line.expectedQuantity - (line.scanned ?? 0) - (line.missing ?? 0);
  const discrepancy = line.countedQuantity !== null && line.countedQuantity !== line.expectedQuantity;
  return (
    <tr className={discrepancy ? 'has-discrepancy' : undefined}>
      <td>
        <strong>{line.product}</strong>
        <small>{line.sku}</small>
      </td>
      <td>{line.location}</td>
      <td>{line.expectedQuantity}</td>
      <td className="audit-count-cell">
        {line.mode === 'serial' ? (
          <span className="audit-serial-progress">
            {t('count.scannedOf', { scanned: line.scanned ?? 0, expected: line.expectedQuantity })}
            {(line.missing ?? 0) > 0 && t('count.missingSuffix', { count: line.missing })}
            {open && remaining > 0 && (
              <button type="button" className="audit-link-button" disabled={busy !== null} onClick={onMarkMissing}>
                {busy === `missing:${key}` ? t('count.marking') : t('count.markMissing', { count: remaining })}
              </button>
            )}
          </span>
        ) : (
          <span className="audit-count-input">
            <input
              type="number"
              min={0}
              inputMode="numeric"
              aria-label={t('count.physicalCountFor', { product: line.product })}
              disabled={!open}
              value={typed ?? (line.countedQuantity === null ? '' : String(line.countedQuantity))}
              onChange={(event) => onType(event.target.value)}
              onBlur={onCommit}
              onKeyDown={(event) => {
                if (event.key === 'Enter') {
                  event.preventDefault();
                  onCommit();
                }
              }}
              {...form.field(field)}
            />
            {busy === `count:${key}` && <LoaderCircle size={14} className="audit-spin" aria-label={t('count.saving')} />}
            <FieldError form={form} name={field} />
          </span>
        )}
      </td>
      <td>{differenceText(line, t)}</td>
    </tr>
  );
}
