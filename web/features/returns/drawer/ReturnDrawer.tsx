import { Download, RotateCcw } from 'lucide-react';
import { useEffect, useState, type ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionDrawer } from '../../../core/section/SectionDrawer';
import { SectionDrawerHeader } from '../../../core/section/SectionDrawerHeader';
import { ReturnError } from '../api/ReturnError';
import type { ReturnRecord } from '../model/ReturnRecord';
import type { ReturnTransition } from '../model/ReturnTransition';
import { returnOutcomeKey, returnStatusBadgeLabel } from '../model/returnLabels';
import { returnStage } from '../rules/returnStage';
import { returnTransitions } from '../rules/returnTransitions';
import { ResolutionChip, ReturnStatusBadge } from '../section/ReturnBadges';
import { formatReturnDate, formatReturnMoment } from '../section/returnFormats';
import type { ReturnDrawerPlace } from './ReturnDrawerPlace';
import { ReturnDetails } from './ReturnDetails';
import { ReturnManage } from './ReturnManage';
import { ReturnStepper } from './ReturnStepper';
import '../../../styles/returns.css';

export interface ReturnDrawerProps {
  record: ReturnRecord | null;
  onClose: () => void;
  onAction: (record: ReturnRecord, transition: ReturnTransition) => Promise<void>;
  onHold: (record: ReturnRecord) => Promise<void>;
  onDelete: (record: ReturnRecord) => Promise<void>;
  onOpenInvoice?: (invoiceNumber: string) => void;
  onDownloadReceipt: (record: ReturnRecord) => Promise<void> | void;
}

type Place = ReturnDrawerPlace;

export function ReturnDrawer({ record, onClose, onAction, onHold, onDelete, onOpenInvoice, onDownloadReceipt }: ReturnDrawerProps) {
  const { t } = useT('returns');
  const [running, setRunning] = useState<string | null>(null);
  const [failure, setFailure] = useState<{ place: Place; text: string } | null>(null);
  const [confirmingDelete, setConfirmingDelete] = useState(false);
  const open = record !== null;

  useEffect(() => {
    setFailure(null);
    setConfirmingDelete(false);
  }, [record?.id]);

  const run = async (key: string, place: Place, work: () => Promise<void> | void) => {
    setRunning(key);
    setFailure(null);
    try {
      await work();
    } catch (error) {
      setFailure({ place, text: error instanceof ReturnError ? error.message : t('drawer.genericError') });
    } finally {
      setRunning(null);
    }
  };

  const errorAt = (place: Place) =>
    failure?.place === place ? (
      <p className="ret-form-error" role="alert">
        {failure.text}
      </p>
    ) : null;

  return (
    <SectionDrawer open={open} onClose={onClose} className="ret-drawer" backdropClassName="ret-drawer-backdrop" label={t('drawer.label')}>
      {record && (
        <DrawerContent
          record={record}
          running={running}
          confirmingDelete={confirmingDelete}
          errorAt={errorAt}
          onClose={onClose}
          onOpenInvoice={onOpenInvoice}
          onReceipt={() => run('receipt', 'receipt', () => onDownloadReceipt(record))}
          onStep={(transition) => run(transition.label, 'next', () => onAction(record, transition))}
          onHold={() => run('hold', 'manage', () => onHold(record))}
          onAskDelete={() => setConfirmingDelete(true)}
          onKeep={() => setConfirmingDelete(false)}
          onDelete={() => run('delete', 'manage', () => onDelete(record))}
        />
      )}
    </SectionDrawer>
  );
}

interface ContentProps {
  record: ReturnRecord;
  running: string | null;
  confirmingDelete: boolean;
  errorAt: (place: Place) => ReactNode;
  onClose: () => void;
  onOpenInvoice?: (invoiceNumber: string) => void;
  onReceipt: () => void;
  onStep: (transition: ReturnTransition) => void;
  onHold: () => void;
  onAskDelete: () => void;
  onKeep: () => void;
  onDelete: () => void;
}

function DrawerContent({ record, running, confirmingDelete, errorAt, onClose, onOpenInvoice, onReceipt, onStep, onHold, onAskDelete, onKeep, onDelete }: ContentProps) {
  const { t } = useT('returns');
  const busy = running !== null;
  const stage = returnStage(record.status);
  const transitions = returnTransitions(record);
  const history = [...record.history].reverse();
  return (
    <>
      <SectionDrawerHeader className="ret-drawer-title" closeClassName="icon-button" closeLabel={t('drawer.close')} onClose={onClose}>
        <div className="ret-drawer-icon">
          <RotateCcw size={20} aria-hidden="true" />
        </div>
        <div>
          <p className="eyebrow">{t('drawer.eyebrow', { date: formatReturnDate(record.createdAt) })}</p>
          <h2 className="mono">{record.number}</h2>
          <div className="ret-badges">
            <ReturnStatusBadge status={record.status} />
            <ResolutionChip resolution={record.resolution} />
          </div>
        </div>
      </SectionDrawerHeader>
      <div className="ret-drawer-actions">
        <button type="button" className="button button--secondary button--sm" disabled={running === 'receipt'} onClick={onReceipt}>
          <Download size={14} aria-hidden="true" />
          {running === 'receipt' ? t('drawer.preparingReceipt') : t('drawer.downloadReceipt')}
        </button>
        {errorAt('receipt')}
      </div>
      <div className="ret-drawer-body">
        <ReturnStepper stage={stage} />
        {stage === 'On hold' && <p className="ret-hold-note">{t('drawer.holdNote')}</p>}

        {transitions.length > 0 && (
          <section className="ret-next">
            <h3>{t('drawer.nextStep')}</h3>
            <div>
              {transitions.map((transition) => (
                <button key={transition.to + transition.label} type="button" className={`ret-action ret-action--${transition.tone}`} disabled={busy} onClick={() => onStep(transition)}>
                  {running === transition.label ? t('drawer.working') : transition.label}
                </button>
              ))}
            </div>
            {transitions
              .filter((transition) => transition.outcome)
              .map((transition) => (
                <p key={transition.outcome} className="ret-next-note">
                  {t(`drawer.outcomeNote.${returnOutcomeKey(transition.outcome!)}`)}
                </p>
              ))}
            {errorAt('next')}
          </section>
        )}

        <ReturnDetails record={record} onOpenInvoice={onOpenInvoice} />

        <p className="ret-policy">{t('policyNote')}</p>
        {record.notes && (
          <section>
            <h3>{t('drawer.notes')}</h3>
            <p className="ret-notes">{record.notes}</p>
          </section>
        )}
        <section>
          <h3>{t('drawer.history')}</h3>
          <ol className="ret-history">
            {history.map((entry, index) => (
              <li key={`${entry.at}-${index}`}>
                <strong>{returnStatusBadgeLabel(entry.status)}</strong>
                <small>
                  {formatReturnMoment(entry.at)}
                  {entry.by && ` · ${entry.by}`}
                </small>
                {entry.note && <p>{entry.note}</p>}
              </li>
            ))}
          </ol>
        </section>

        <ReturnManage record={record} running={running} confirmingDelete={confirmingDelete} errorAt={errorAt} onHold={onHold} onAskDelete={onAskDelete} onKeep={onKeep} onDelete={onDelete} />
      </div>
    </>
  );
}
