import { ArrowUpRight, Check, CirclePause, Download, RotateCcw, Trash2, X } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { useFocusTrap } from '../../../core/ui/useFocusTrap';
import { ReturnError } from '../api/ReturnError';
import type { ReturnRecord } from '../model/ReturnRecord';
import type { ReturnTransition } from '../model/ReturnTransition';
import { refundMethodLabel, returnOutcomeKey, returnOutcomeLabel, returnReasonLabel, returnStatusBadgeLabel } from '../model/returnLabels';
import { exchangeBalance } from '../rules/exchangeBalance';
import { returnStage } from '../rules/returnStage';
import { canDeleteReturn, canHoldReturn, returnTransitions } from '../rules/returnTransitions';
import { exchangeDifference, returnValue } from '../rules/returnValue';
import { ResolutionChip, ReturnStatusBadge } from '../section/ReturnBadges';
import { formatReturnDate, formatReturnMoment } from '../section/returnFormats';

export interface ReturnDrawerProps {
  record: ReturnRecord | null;
  onClose: () => void;
  onAction: (record: ReturnRecord, transition: ReturnTransition) => Promise<void>;
  onHold: (record: ReturnRecord) => Promise<void>;
  onDelete: (record: ReturnRecord) => Promise<void>;
  onOpenInvoice?: (invoiceNumber: string) => void;
  onDownloadReceipt: (record: ReturnRecord) => Promise<void> | void;
}

type Place = 'receipt' | 'next' | 'manage';
const STEPS = ['received', 'inspection', 'decision', 'completed'] as const;
const STEP_INDEX: Record<string, number> = { Received: 0, Inspection: 1, 'On hold': 1, Decision: 2, Completed: 3 };

export function ReturnDrawer({ record, onClose, onAction, onHold, onDelete, onOpenInvoice, onDownloadReceipt }: ReturnDrawerProps) {
  const { t } = useT('returns');
  const panel = useRef<HTMLElement>(null);
  const [running, setRunning] = useState<string | null>(null);
  const [failure, setFailure] = useState<{ place: Place; text: string } | null>(null);
  const [confirmingDelete, setConfirmingDelete] = useState(false);
  const open = record !== null;
  useFocusTrap(panel, open, onClose);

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
    <>
      <div className={`ret-drawer-backdrop${open ? ' visible' : ''}`} aria-hidden="true" onClick={onClose} />
      <aside ref={panel} className={`ret-drawer${open ? ' open' : ''}`} role="dialog" aria-modal="true" aria-label={t('drawer.label')} aria-hidden={!open}>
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
      </aside>
    </>
  );
}

interface ContentProps {
  record: ReturnRecord;
  running: string | null;
  confirmingDelete: boolean;
  errorAt: (place: Place) => React.ReactNode;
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
  const current = STEP_INDEX[stage] ?? 3;
  const transitions = returnTransitions(record);
  const money = (amount: number) => usdFormatter.format(amount);
  const history = [...record.history].reverse();
  return (
    <>
      <header className="ret-drawer-title">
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
        <button type="button" className="icon-button" aria-label={t('drawer.close')} onClick={onClose}>
          <X size={18} aria-hidden="true" />
        </button>
      </header>
      <div className="ret-drawer-actions">
        <button type="button" className="button button--secondary button--sm" disabled={running === 'receipt'} onClick={onReceipt}>
          <Download size={14} aria-hidden="true" />
          {running === 'receipt' ? t('drawer.preparingReceipt') : t('drawer.downloadReceipt')}
        </button>
        {errorAt('receipt')}
      </div>
      <div className="ret-drawer-body">
        <ol className={`ret-stepper${stage === 'On hold' ? ' on-hold' : ''}`} aria-label={t('drawer.progress')}>
          {STEPS.map((step, index) => {
            const state = index < current ? 'done' : index === current ? 'current' : '';
            return (
              <li key={step} className={state} aria-current={index === current ? 'step' : undefined}>
                <span>{index < current || (index === current && step === 'completed') ? <Check size={12} aria-hidden="true" /> : index + 1}</span>
                {t(`drawer.stepper.${step}`)}
              </li>
            );
          })}
        </ol>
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

        <section>
          <h3>{t('drawer.details')}</h3>
          <dl className="ret-details">
            <dt>{t('drawer.invoice')}</dt>
            <dd>
              {onOpenInvoice && record.invoiceId ? (
                <button type="button" className="ret-link" onClick={() => onOpenInvoice(record.invoiceNumber)}>
                  {record.invoiceNumber}
                  <ArrowUpRight size={13} aria-hidden="true" />
                </button>
              ) : (
                <span className="mono">{record.invoiceNumber}</span>
              )}
              {record.invoiceDate && <small>{t('drawer.sold', { date: formatReturnDate(record.invoiceDate) })}</small>}
            </dd>
            <dt>{t('drawer.customer')}</dt>
            <dd>
              {record.customerName}
              {record.customerEmail && <small>{record.customerEmail}</small>}
              {record.customerPhone && <small>{record.customerPhone}</small>}
            </dd>
            <dt>{t('drawer.product')}</dt>
            <dd>
              {record.productName}
              <small>{t('drawer.returnedOf', { returned: record.returnedQuantity, purchased: record.purchasedQuantity })}</small>
            </dd>
            <dt>{t('drawer.reason')}</dt>
            <dd>{returnReasonLabel(record.reason)}</dd>
            <dt>{t('drawer.value')}</dt>
            <dd>
              {money(returnValue(record))}
              <small>
                {record.returnedQuantity} × {money(record.unitPrice)}
              </small>
            </dd>
            <dt>{t('drawer.resolution')}</dt>
            <dd>
              <ResolutionLine record={record} />
            </dd>
            {record.outcome && (
              <>
                <dt>{t('drawer.outcome')}</dt>
                <dd>
                  {returnOutcomeLabel(record.outcome)}
                  <small>{t(`drawer.outcomeDetail.${returnOutcomeKey(record.outcome)}`)}</small>
                </dd>
              </>
            )}
          </dl>
        </section>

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

        {(canHoldReturn(record) || canDeleteReturn(record)) && (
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
        )}
      </div>
    </>
  );
}

function ResolutionLine({ record }: { record: ReturnRecord }) {
  const { t } = useT('returns');
  const money = (amount: number) => usdFormatter.format(amount);
  if (record.resolution === 'Store credit') return <>{t('drawer.storeCredit', { amount: money(returnValue(record)) })}</>;
  if (record.resolution === 'Refund') {
    return (
      <>
        {t('drawer.refunded', { amount: money(record.refundAmount ?? returnValue(record)) })}
        <small>
          {refundMethodLabel(record.refundMethod ?? 'Original payment method')}
          {record.refundedAt && ` · ${formatReturnMoment(record.refundedAt)}`}
        </small>
      </>
    );
  }
  const difference = exchangeDifference(record);
  const balance = exchangeBalance(difference);
  return (
    <>
      {t('drawer.exchangedFor', { quantity: record.replacementQuantity ?? 0, product: record.replacementProductName ?? t('drawer.replacementProduct') })}
      <small>
        {balance === 'customerPays'
          ? t('drawer.customerPaid', { amount: money(difference) })
          : balance === 'lower'
            ? t('drawer.lowerNotRefunded', { amount: money(-difference) })
            : t('drawer.evenExchange')}
      </small>
    </>
  );
}
