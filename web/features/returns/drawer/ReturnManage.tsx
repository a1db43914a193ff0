import { CirclePause, Trash2 } from 'lucide-react';
import type { ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { ReturnRecord } from '../model/ReturnRecord';
import { canDeleteReturn, canHoldReturn } from '../rules/returnTransitions';
import type { ReturnDrawerPlace } from './ReturnDrawerPlace';

interface ReturnManageProps {
  record: ReturnRecord;
  running: string | null;
  confirmingDelete: boolean;
  errorAt: (place: ReturnDrawerPlace) => ReactNode;
  onHold: () => void;
  onAskDelete: () => void;
  onKeep: () => void;
  onDelete: () => void;
}

/** Putting the return on hold and deleting it, behind a confirmation. */
export function ReturnManage({ record, running, confirmingDelete, errorAt, onHold, onAskDelete, onKeep, onDelete }: ReturnManageProps) {
  const { t } = useT('returns');
  const busy = running !== null;
  if (!canHoldReturn(record) && !canDeleteReturn(record)) return null;
  return (
    <section className="ret-manage">
      <h3>{t('drawer.manage')}</h3>
      {confirmingDelete ? (
        <div className="ret-confirm">
          <p>
            {t('drawer.deleteConfirm', { number: record.number })}
            {record.resolution === 'Exchange' && t('drawer.deleteExchangeNote')}
          </p>
          <button type="button" className="ret-action ret-action--danger" disabled={busy} onClick={onDelete}>
            {running === 'delete' ? t('drawer.deleting') : t('drawer.delete')}
          </button>
          <button type="button" className="ret-action" disabled={busy} onClick={onKeep}>
            {t('drawer.keep')}
          </button>
        </div>
      ) : (
        <div>
          {canHoldReturn(record) && (
            <button type="button" className="ret-neutral-link" disabled={busy} onClick={onHold}>
              <CirclePause size={14} aria-hidden="true" />
              {t('drawer.putOnHold')}
            </button>
          )}
          {canDeleteReturn(record) && (
            <button type="button" className="ret-danger-link" disabled={busy} onClick={onAskDelete}>
              <Trash2 size={14} aria-hidden="true" />
              {t('drawer.deleteReturn')}
            </button>
          )}
        </div>
      )}
      {errorAt('manage')}
    </section>
  );
}
