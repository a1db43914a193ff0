import { useConfirm } from '../../../core/ui/useConfirm';
import type { ShellToastKind } from '../../../core/suite/useShellToast';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { useRecordActivity } from '../../../core/demo/useRecordActivity';
import { cancelInvoiceConfirm } from '../drawer/cancelInvoiceConfirm';
import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import type { PaymentInput } from '../model/PaymentInput';
import type { SavedInvoiceRef } from '../form/InvoiceFormService';
import type { FormCommand } from '../form/InvoiceFormState';
import { applyContactUpdates } from '../rules/applyContactUpdates';
import { invoiceActions } from '../rules/invoiceActions';
import { invoiceContactUpdates } from '../rules/invoiceContactUpdates';
import { invoiceDisplayStatus } from '../rules/invoiceDisplayStatus';
import { invoiceFailureMessage } from '../rules/invoiceFailureMessage';
import { invoiceText } from '../rules/invoiceText';
import { reasonSuffix } from './reasonSuffix';
import type { InvoicesData } from './useInvoicesData';

export interface InvoiceActionsDeps {
  data: InvoicesData;
  show: (message: string, kind?: ShellToastKind) => void;
  /** Marks the row whose status change runs; null when none does. */
  setBusyId: (id: string | null) => void;
  setSending: (sending: boolean) => void;
  openPayment: (invoice: Invoice) => void;
}

/** What the section does with invoices: each call goes through the data hook and ends in a toast. */
export function useInvoiceActions({ data, show, setBusyId, setSending, openPayment }: InvoiceActionsDeps) {
  const confirm = useConfirm();
  const record = useRecordActivity();
  const failed = (failure: unknown) => show(invoiceFailureMessage(failure, 'drawer.genericError'), 'error');

  /** Brings the snapshot up to the linked customer's current details first, when they changed. */
  const applyCustomerContact = async (invoice: Invoice): Promise<Invoice> => {
    const updates = invoiceContactUpdates(invoice, data.customerOf(invoice));
    return updates.length === 0 ? invoice : data.update(invoice, applyContactUpdates(invoice, updates));
  };

  /** Never raises: a failed e-mail leaves the invoice issued and says so. */
  const emailInvoice = async (invoice: Invoice) => {
    try {
      await data.sendEmail(invoice);
      show(invoiceText('toast.emailed', { number: invoice.number, email: invoice.customerEmail }));
    } catch (failure) {
      show(invoiceText('toast.emailFailed', { number: invoice.number, reason: reasonSuffix(failure) }), 'error');
    }
  };

  const issueInvoice = async (invoice: Invoice, withEmail: boolean) => {
    const current = await applyCustomerContact(invoice);
    const issued = await data.transition(current, 'Pending');
    record('Invoice created', issued.number);
    if (withEmail) await emailInvoice(issued);
    else show(invoiceText('toast.createdPending', { number: issued.number }));
  };

  const whileBusy = async (invoice: Invoice, work: () => Promise<void>) => {
    setBusyId(invoice.id);
    try {
      await work();
    } catch (failure) {
      failed(failure);
    } finally {
      setBusyId(null);
    }
  };

  const cancelInvoice = async (invoice: Invoice) => {
    await data.transition(invoice, 'Cancelled');
    show(invoiceText('toast.cancelled', { number: invoice.number }));
  };

  const changeInvoiceStatus = async (invoice: Invoice, target: InvoiceStatus) => {
    if (target === 'Paid') return openPayment(invoice);
    const email = invoice.customerEmail.trim();
    if (invoiceDisplayStatus(invoice) === 'Draft' && (target === 'Pending' || target === 'Sent')) {
      const withEmail = target === 'Sent';
      const confirmed = await confirm({
        title: invoiceText('statusConfirm.createTitle', { number: invoice.number }),
        message: withEmail ? invoiceText('statusConfirm.createAndEmailMessage', { email }) : invoiceText('statusConfirm.createMessage'),
        confirmLabel: invoiceText(withEmail ? 'statusConfirm.createAndEmail' : 'statusConfirm.create'),
        cancelLabel: invoiceText('statusConfirm.keepDraft'),
      });
      if (confirmed) await whileBusy(invoice, () => issueInvoice(invoice, withEmail));
      return;
    }
    if (target === 'Sent') {
      const confirmed = await confirm({
        title: invoiceText('drawer.email.titleInvoice'),
        message: invoiceText('statusConfirm.emailMessage', { number: invoice.number, email }),
        confirmLabel: invoiceText('drawer.email.confirmInvoice'),
        cancelLabel: invoiceText('drawer.email.notNow'),
      });
      if (confirmed) await whileBusy(invoice, () => emailInvoice(invoice));
      return;
    }
    if (target === 'Cancelled' && (await confirm(cancelInvoiceConfirm(invoice)))) await whileBusy(invoice, () => cancelInvoice(invoice));
  };

  const sendReminders = async (invoices: readonly Invoice[]) => {
    setSending(true);
    const results = await Promise.allSettled(invoices.map((invoice) => data.sendEmail(invoice)));
    setSending(false);
    const sent = results.filter((result) => result.status === 'fulfilled').length;
    const failedCount = results.length - sent;
    if (failedCount > 0) show(invoiceText('toast.remindersPartial', { sent, total: results.length, failed: failedCount }), 'error');
    else show(invoiceText('toast.remindersSent', { count: sent }));
    if (sent > 0) record(`Payment reminders sent (${sent})`, invoices[0].number);
  };

  const submitPayment = async (invoice: Invoice, payment: PaymentInput, idempotencyKey: string) => {
    const updated = await data.recordPayment(invoice, payment, idempotencyKey);
    if (updated.status === 'Paid') show(invoiceText('toast.paidInFull', { number: updated.number }));
    else
      show(
        invoiceText('toast.paymentRecorded', {
          amount: usdFormatter.format(payment.amount),
          number: updated.number,
          balance: usdFormatter.format(updated.balanceDue),
        }),
      );
    record('Invoice payment', updated.number);
  };

  const submitEdit = async (invoice: Invoice, changes: InvoiceUpdate) => {
    await data.update(invoice, changes);
    show(invoiceText('toast.updated', { number: invoice.number }));
  };

  /** The drawer's e-mail: a reminder when the invoice is due or late, else the invoice; failures stay in the drawer. */
  const emailFromDrawer = async (invoice: Invoice) => {
    const reminder = invoiceActions(invoice).remind;
    await data.sendEmail(invoice);
    show(reminder ? invoiceText('toast.reminderSent', { email: invoice.customerEmail }) : invoiceText('toast.emailedShort', { number: invoice.number, email: invoice.customerEmail }));
  };

  const removeDraft = async (invoice: Invoice) => {
    await data.remove(invoice);
    show(invoiceText('toast.draftDeleted', { number: invoice.number }));
  };

  /** After the new-invoice form saved: e-mail when asked, then say what became of it. */
  const afterNewInvoice = async (values: NewInvoiceInput, result: SavedInvoiceRef, command: FormCommand, { email }: { email: boolean }) => {
    if (command === 'draft') {
      record('Invoice draft saved', result.number, 'Pending');
      show(invoiceText('toast.savedAsDraft', { number: result.number }));
      return;
    }
    record('Invoice created', result.number);
    if (!email) {
      show(invoiceText('toast.createdPending', { number: result.number }));
      return;
    }
    try {
      await data.emailById(result.id);
      show(invoiceText('toast.createdAndEmailed', { number: result.number, email: values.customerEmail }));
    } catch (failure) {
      show(invoiceText('toast.createdEmailFailed', { number: result.number, reason: reasonSuffix(failure) }), 'error');
    }
  };

  /** A draft edited in the form: saved, and issued (and e-mailed) when the form asked to create it. */
  const saveDraftEdit = async (draft: Invoice, changes: InvoiceUpdate, { activate, email }: { activate: boolean; email: boolean }) => {
    const updated = await data.update(draft, changes);
    if (!activate) {
      show(invoiceText('toast.draftSaved', { number: updated.number }));
      return;
    }
    let issued: Invoice;
    try {
      issued = await data.transition(updated, 'Pending');
    } catch (failure) {
      show(invoiceText('toast.activateFailed', { number: updated.number, reason: reasonSuffix(failure) }), 'error');
      return;
    }
    record('Invoice created', issued.number);
    if (!email) {
      show(invoiceText('toast.createdPending', { number: issued.number }));
      return;
    }
    try {
      await data.sendEmail(issued);
      show(invoiceText('toast.createdAndEmailed', { number: issued.number, email: issued.customerEmail }));
    } catch (failure) {
      show(invoiceText('toast.createdEmailFailed', { number: issued.number, reason: reasonSuffix(failure) }), 'error');
    }
  };

  const updateContact = async (invoice: Invoice) => {
    await applyCustomerContact(invoice);
    show(invoiceText('toast.contactUpdated', { number: invoice.number }));
  };

  return {
    issueInvoice,
    emailInvoice,
    changeInvoiceStatus,
    sendReminders,
    submitPayment,
    submitEdit,
    emailFromDrawer,
    cancelInvoice,
    removeDraft,
    updateContact,
    afterNewInvoice,
    saveDraftEdit,
  };
}
