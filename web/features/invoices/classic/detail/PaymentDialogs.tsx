import { DANGER_BUTTON } from '../../../../core/classic/classicButtons';
import { DetailDialog } from './DetailDialog';
import { DialogField } from './DialogField';
import type { usePaymentActions } from './usePaymentActions';

export type PaymentDialog = { kind: 'record' } | { kind: 'edit-payment' } | { kind: 'delete-payment'; paymentId: string };

export interface PaymentDialogsProps {
  dialog: PaymentDialog;
  payments: ReturnType<typeof usePaymentActions>;
  error: string | null;
  busy: boolean;
  onCancel: () => void;
  closeWhen: (done: boolean) => void;
}

/** Recording, editing and deleting a payment of the invoice. */
export function PaymentDialogs({ dialog, payments, error, busy, onCancel: close, closeWhen }: PaymentDialogsProps) {
  return (
    <>
      {dialog.kind === 'record' && (
        <DetailDialog
          title="Record Payment"
          error={error}
          busy={busy}
          confirmLabel="Record Payment"
          busyLabel="Saving..."
          onCancel={close}
          onConfirm={async () => closeWhen(await payments.record())}
        >
          <DialogField label="Amount" value={payments.form.amount} placeholder="0.00" onChange={(amount) => payments.setForm({ ...payments.form, amount })} />
          <DialogField label="Method (optional)" value={payments.form.method} placeholder="Cash, card, Zelle, ACH..." onChange={(method) => payments.setForm({ ...payments.form, method })} />
          <DialogField label="Note (optional)" value={payments.form.note} placeholder="Down payment, installment #2, etc." onChange={(note) => payments.setForm({ ...payments.form, note })} />
        </DetailDialog>
      )}
      {dialog.kind === 'edit-payment' && payments.editing && (
        <DetailDialog
          title="Edit Payment"
          error={error}
          busy={busy}
          confirmLabel="Update Payment"
          busyLabel="Saving..."
          onCancel={close}
          onConfirm={async () => closeWhen(await payments.saveEdit())}
        >
          <DialogField label="Amount" value={payments.editing.amount} onChange={(amount) => payments.setEditing({ ...payments.editing!, amount })} />
          <DialogField label="Payment Date (optional)" type="datetime-local" value={payments.editing.paidAt} onChange={(paidAt) => payments.setEditing({ ...payments.editing!, paidAt })} />
          <DialogField label="Method (optional)" value={payments.editing.method} onChange={(method) => payments.setEditing({ ...payments.editing!, method })} />
          <DialogField label="Note (optional)" value={payments.editing.note} placeholder="Reference, memo, etc." onChange={(note) => payments.setEditing({ ...payments.editing!, note })} />
        </DetailDialog>
      )}
      {dialog.kind === 'delete-payment' && (
        <DetailDialog
          title="Delete payment?"
          error={error}
          busy={busy}
          confirmLabel="Delete Payment"
          busyLabel="Deleting..."
          confirmClassName={DANGER_BUTTON}
          onCancel={close}
          onConfirm={async () => closeWhen(await payments.remove(dialog.paymentId))}
        >
          <p className="text-sm text-slate-600">This will remove the recorded payment and update the invoice balance.</p>
        </DetailDialog>
      )}
    </>
  );
}
