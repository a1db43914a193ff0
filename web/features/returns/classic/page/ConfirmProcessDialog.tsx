import { ModalDialog } from '../../../../core/ui/ModalDialog';
import { PRIMARY, SECONDARY } from './classicStyles';
import type { ReturnAction } from './useReturnIntake';

/** The last word before a return or exchange changes inventory for good. */
export function ConfirmProcessDialog({ action, onCancel, onConfirm }: { action: ReturnAction; onCancel: () => void; onConfirm: () => void }) {
  const noun = action === 'exchange' ? 'Exchange' : 'Return';
  return (
    <ModalDialog
      role="alertdialog"
      overlayClassName="fixed inset-0 z-50 flex items-center justify-center bg-slate-900/50 p-4"
      className="w-full max-w-md rounded-xl bg-white p-6 shadow-xl"
      labelledBy="classic-return-confirm-title"
      describedBy="classic-return-confirm-text"
      onDismiss={onCancel}
    >
      <h2 id="classic-return-confirm-title" className="text-lg font-semibold">
        Confirm {noun}
      </h2>
      <p id="classic-return-confirm-text" className="mt-2 text-sm text-slate-600">
        Are you sure you want to process this {action}? This action will update inventory and cannot be undone.
      </p>
      <div className="mt-6 flex justify-end gap-3">
        <button type="button" className={SECONDARY} onClick={onCancel}>
          Cancel
        </button>
        <button type="button" className={PRIMARY} onClick={onConfirm}>
          Yes, Process {noun}
        </button>
      </div>
    </ModalDialog>
  );
}
