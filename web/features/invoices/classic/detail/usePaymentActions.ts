import { useRef, useState } from 'react';
import { errorText } from '../../../../core/classic/errorText';
import { deletePayment, recordPayment, updatePayment } from '../api/classicInvoicesApi';
import { fetchReceipt } from '../api/fetchReceipt';
import type { ClassicPayment, InvoiceRecord } from '../model/InvoiceRecord';
import { fromLocalDateTimeField, toLocalDateTimeField } from './localDateTime';
import { newestPayment } from './newestPayment';
import { paymentAmount } from './paymentAmount';
import { paymentBody } from './paymentBody';
import { savePdfBytes } from './savePdfBytes';
import type { DetailMessages } from './useDetailMessages';

const MESSAGE_MS = 3000;
const AMOUNT_ERROR = 'Payment amount must be greater than 0';

export interface PaymentForm {
  amount: string;
  method: string;
  note: string;
}

export interface PaymentEdit extends PaymentForm {
  id: string;
  paidAt: string;
  /** The field as opened, so an untouched date sends the very same instant back. */
  openedPaidAt: string;
  originalPaidAt?: string;
}

const EMPTY_FORM: PaymentForm = { amount: '', method: '', note: '' };


/** Payments recorded, edited and deleted, and their receipts; each change answers the updated invoice. */
export function usePaymentActions(invoice: InvoiceRecord, replaceInvoice: (next: InvoiceRecord) => void, messages: DetailMessages) {
  const [busy, setBusy] = useState(false);
  const [form, setForm] = useState<PaymentForm>(EMPTY_FORM);
  const [editing, setEditing] = useState<PaymentEdit | null>(null);
  const [receiptFor, setReceiptFor] = useState<string | null>(null);
  const receiptRunning = useRef(false);

  const downloadReceipt = async (paymentId: string, shown: InvoiceRecord = invoice) => {
    if (receiptRunning.current) return;
    receiptRunning.current = true;
    setReceiptFor(paymentId);
    messages.setError(null);
    messages.showSuccess('Downloading receipt…');
    try {
      const bytes = await fetchReceipt(shown.id, paymentId);
      const outcome = await savePdfBytes(`receipt-${shown.invoice_number}-${paymentId}.pdf`, async () => bytes);
      if (!outcome.saved) messages.clearMessages();
      else messages.showSuccess('Receipt downloaded successfully.', MESSAGE_MS, outcome.path && `Saved to: ${outcome.path}`);
    } catch (failure) {
      console.warn('[invoice-receipt] download failed:', failure);
      messages.clearMessages();
      messages.setError('Could not download receipt. Please try again.');
    }
    receiptRunning.current = false;
    setReceiptFor(null);
  };

  const run = async (action: () => Promise<InvoiceRecord>, done: string, fallback: string): Promise<InvoiceRecord | null> => {
    setBusy(true);
    messages.setError(null);
    try {
      const next = await action();
      replaceInvoice(next);
      messages.showSuccess(done, MESSAGE_MS);
      return next;
    } catch (failure) {
      messages.setError(errorText(failure, fallback));
      return null;
    } finally {
      setBusy(false);
    }
  };

  const record = async (): Promise<boolean> => {
    const amount = paymentAmount(form.amount);
    if (amount === null) {
      messages.setError(AMOUNT_ERROR);
      return false;
    }
    const next = await run(() => recordPayment(invoice.id, paymentBody(amount, form)), 'Payment recorded', 'Failed to record payment');
    if (!next) return false;
    setForm(EMPTY_FORM);
    const newest = newestPayment(next.payments);
    if (newest) void downloadReceipt(newest.id, next);
    return true;
  };

  const startEdit = (payment: ClassicPayment) => {
    messages.setError(null);
    const paidAt = toLocalDateTimeField(payment.paid_at);
    setEditing({
      id: payment.id,
      amount: payment.amount === undefined || payment.amount === null ? '' : String(payment.amount),
      method: payment.method ?? '',
      note: payment.note ?? '',
      paidAt,
      openedPaidAt: paidAt,
      originalPaidAt: payment.paid_at,
    });
  };

  const saveEdit = async (): Promise<boolean> => {
    if (!editing) return false;
    const amount = paymentAmount(editing.amount);
    if (amount === null) {
      messages.setError(AMOUNT_ERROR);
      return false;
    }
    const paidAt = editing.paidAt === editing.openedPaidAt && editing.paidAt ? editing.originalPaidAt : fromLocalDateTimeField(editing.paidAt);
    const body = { ...paymentBody(amount, editing), ...(paidAt ? { paid_at: paidAt } : {}) };
    const next = await run(() => updatePayment(invoice.id, editing.id, body), 'Payment updated', 'Failed to update payment');
    if (next) setEditing(null);
    return next !== null;
  };

  const remove = async (paymentId: string) =>
    (await run(() => deletePayment(invoice.id, paymentId), 'Payment deleted', 'Failed to delete payment')) !== null;

  return { busy, form, setForm, editing, setEditing, startEdit, saveEdit, record, remove, receiptFor, downloadReceipt };
}
