import { ArrowDown, ArrowUp } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { movementChangeOf } from './movementChangeOf';

/** The cell "Previous → new": a direction and the difference when both values are counts. */
export function MovementChange({ previous, next }: { previous: string; next: string }) {
  const { t } = useT('audit');
  const view = movementChangeOf(previous, next);
  if (view.kind === 'text')
    return (
      <span className="audit-change">
        {view.previous} → <strong>{view.next}</strong>
      </span>
    );
  const label =
    view.direction === 'none'
      ? t('change.same', { after: view.after })
      : t(view.direction === 'up' ? 'change.up' : 'change.down', { before: view.before, after: view.after, delta: view.delta });
  return (
    <span className={`audit-change audit-change--${view.direction}`} aria-label={label}>
      {view.before}{' '}
      {view.direction === 'up' ? <ArrowUp size={12} aria-hidden="true" /> : view.direction === 'down' ? <ArrowDown size={12} aria-hidden="true" /> : '→'}{' '}
      <strong>{view.after}</strong> {view.deltaText}
    </span>
  );
}
