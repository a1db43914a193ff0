import type { ReactNode } from 'react';
import { ERROR_BOX, PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { ClassicModal } from '../../../../core/classic/ClassicModal';

interface DetailDialogProps {
  title: string;
  error: string | null;
  busy: boolean;
  confirmLabel: string;
  busyLabel: string;
  confirmClassName?: string;
  onCancel: () => void;
  onConfirm: () => void;
  children?: ReactNode;
}

/** A dialog of the detail view: its fields, the current error, and Cancel beside the action. */
export function DetailDialog(props: DetailDialogProps) {
  const { title, error, busy, confirmLabel, busyLabel, onCancel, onConfirm, children } = props;
  return (
    <ClassicModal
      title={title}
      footer={
        <>
          <button type="button" className={SECONDARY_BUTTON} disabled={busy} onClick={onCancel}>
            Cancel
          </button>
          <button type="button" className={props.confirmClassName ?? PRIMARY_BUTTON} disabled={busy} onClick={onConfirm}>
            {busy ? busyLabel : confirmLabel}
          </button>
        </>
      }
    >
      <h2 className="text-lg font-semibold text-slate-900">{title}</h2>
      {children}
      {error && (
        <div role="alert" className={ERROR_BOX}>
          {error}
        </div>
      )}
    </ClassicModal>
  );
}
