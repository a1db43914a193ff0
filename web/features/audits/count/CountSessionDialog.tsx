import { ClipboardCheck } from 'lucide-react';
import { useCallback, useEffect, useRef, useState } from 'react';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import { useConfirm } from '../../../core/ui/useConfirm';
import { countLineKey } from '../model/countLineKey';
import { countProgress } from '../model/countProgress';
import type { CountLine, CountSession } from '../model/CountSession';
import { scopeLabel, statusLabel } from '../section/auditLabels';
import { formatAuditDate } from '../section/formatAuditDate';
import { useGuardedClose } from '../section/useGuardedClose';
import type { CountAction } from './CountAction';
import { CountFooter } from './CountFooter';
import { CountLineRow } from './CountLineRow';
import { CountScanBar } from './CountScanBar';
import { CountScanFeedback } from './CountScanFeedback';
import { CountSummary } from './CountSummary';
import { useCameraBarcodeScan } from './useCameraBarcodeScan';
import { useScanQueue } from './useScanQueue';
import { countFieldName, validateTypedCounts } from './validateTypedCounts';
import { AuditError } from '../model/AuditError';
import { DialogHeader } from '../../../core/section/DialogHeader';

interface CountSessionDialogProps {
  session: CountSession;
  onClose: () => void;
  act: (action: CountAction) => Promise<CountSession>;
}

export function CountSessionDialog({ session, onClose, act }: CountSessionDialogProps) {
  const { t } = useT('audit');
  const confirm = useConfirm();
  const [count, setCount] = useState(session);
  const [busy, setBusy] = useState<string | null>(null);
  const [scanning, setScanning] = useState(false);
  const [error, setError] = useState('');
  const [typed, setTyped] = useState<Record<string, string>>({});
  const [camera, setCamera] = useState(false);
  const form = useForm(validateTypedCounts, typed);
  const countRef = useRef(count);
  countRef.current = count;
  const inputRef = useRef<HTMLInputElement>(null);
  const videoRef = useRef<HTMLVideoElement>(null);
  const open = count.status === 'In progress';
  const progress = countProgress(count);
  const anyBusy = busy !== null || scanning;
  const close = useGuardedClose(onClose, anyBusy);

  const focusInput = useCallback(() => inputRef.current?.focus({ preventScroll: true }), []);
  const queue = useScanQueue({
    current: () => countRef.current,
    scan: (code) => act({ type: 'scan', code }),
    onAnswer: setCount,
    onError: setError,
    onBusy: setScanning,
    onIdle: focusInput,
  });
  const cameraScan = useCameraBarcodeScan(videoRef, camera && open, (code) => queue.enqueue(code));

  // Only on opening: later focus moves follow the scans.
  const openedOpen = useRef(open);
  useEffect(() => {
    if (openedOpen.current) focusInput();
  }, [focusInput]);

  const guarded = async (key: string, action: CountAction): Promise<boolean> => {
    setBusy(key);
    setError('');
    try {
      setCount(await act(action));
      return true;
    } catch (failure) {
      setError(failure instanceof AuditError ? failure.message : t('count.saveError'));
      return false;
    } finally {
      setBusy(null);
    }
  };

  const commit = async (line: CountLine) => {
    const key = countLineKey(line);
    const text = typed[key];
    if (text === undefined) return;
    if (validateTypedCounts({ [key]: text })[countFieldName(key)]) {
      form.check();
      return;
    }
    const quantity = text.trim() ? Number(text) : null;
    const drop = () => setTyped(({ [key]: _dropped, ...rest }) => rest);
    if (quantity === line.countedQuantity) return drop();
    if (await guarded(`count:${key}`, { type: 'count', productKey: key, quantity })) drop();
  };

  const cancel = async () => {
    const confirmed = await confirm({
      title: t('count.confirmCancel.title', { id: count.id }),
      message: t('count.confirmCancel.message'),
      confirmLabel: t('count.confirmCancel.confirm'),
      cancelLabel: t('count.confirmCancel.keep'),
      tone: 'danger',
    });
    if (confirmed) await guarded('cancel', { type: 'cancel' });
  };

  const footerText = open
    ? t('count.progress', { counted: progress.counted, total: progress.total })
    : count.status === 'Completed'
      ? t('count.completedAt', { date: formatAuditDate(count.completedAt, true) })
      : t('count.cancelled');

  return (
    <ModalDialog labelledBy="count-audit-title" overlayClassName="audit-modal-overlay" className="audit-count-modal" onDismiss={close}>
      <DialogHeader
        className="audit-modal-header"
        icon={<ClipboardCheck size={18} aria-hidden="true" />}
        titleId="count-audit-title"
        title={count.id}
        subtitle={<small>{[scopeLabel(t, count.scope), statusLabel(t, count.status)].join(' · ')}</small>}
        close={{ label: t('close'), className: 'icon-button', iconSize: 16, disabled: anyBusy, onClose: close }}
      />
      <CountSummary progress={progress} />
      {open && (
        <CountScanBar
          inputRef={inputRef}
          bySerial={count.lines.some((line) => line.mode === 'serial')}
          scanning={scanning}
          camera={camera}
          onCamera={() => setCamera((on) => !on)}
          onScan={queue.enqueue}
        />
      )}
      {open && <CountScanFeedback camera={camera} videoRef={videoRef} cameraScan={cameraScan} notice={queue.notice} log={queue.log} />}
      {error && (
        <p className="audit-start-error audit-count-error" role="alert">
          {error}
        </p>
      )}
      <FormErrorSummary form={form} />
      <div className="audit-count-table-wrap">
        {count.lines.length === 0 ? (
          <p className="audit-run-empty">{t('count.nothingToCount')}</p>
        ) : (
          <table className="audit-count-table">
            <thead>
              <tr>
                {(['product', 'category', 'expected', 'physicalCount', 'difference'] as const).map((column) => (
                  <th key={column} scope="col">
                    {t(`count.columns.${column}`)}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {count.lines.map((line) => {
                const key = countLineKey(line);
                return (
                  <CountLineRow
                    key={key}
                    line={line}
                    open={open}
                    busy={busy}
                    typed={typed[key]}
                    form={form}
                    onType={(text) => setTyped((current) => ({ ...current, [key]: text }))}
                    onCommit={() => void commit(line)}
                    onMarkMissing={() => void guarded(`missing:${key}`, { type: 'missing', productKey: key })}
                  />
                );
              })}
            </tbody>
          </table>
        )}
      </div>
      <CountFooter
        open={open}
        status={footerText}
        busy={busy}
        anyBusy={anyBusy}
        complete={progress.complete}
        onCancel={() => void cancel()}
        onClose={close}
        onComplete={() => void guarded('complete', { type: 'complete' })}
      />
    </ModalDialog>
  );
}
