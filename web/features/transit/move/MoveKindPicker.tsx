import { useT } from '../../../core/i18n/useT';
import type { TransitMoveKind } from '../model/transitMoveKind';
import { MOVE_KIND_OPTIONS } from './moveKindOptions';

export function MoveKindPicker({ kind, onKind }: { kind: TransitMoveKind; onKind: (kind: TransitMoveKind) => void }) {
  const { t } = useT('transit');
  return (
    <div className="transit-kind-picker" role="radiogroup" aria-label={t('move.kindLabel')}>
      {MOVE_KIND_OPTIONS.map((option) => (
        <button
          key={option.value}
          type="button"
          role="radio"
          aria-checked={kind === option.value}
          className={kind === option.value ? 'active' : undefined}
          onClick={() => onKind(option.value)}
        >
          <strong>{t(option.label)}</strong>
          <span>{t(option.hint)}</span>
        </button>
      ))}
    </div>
  );
}
