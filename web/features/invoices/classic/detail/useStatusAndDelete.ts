import { useEffect, useState } from 'react';
import { errorText } from '../../../../core/classic/errorText';
import { changeInvoiceStatus, deleteInvoice } from '../api/classicInvoicesApi';
import type { ClassicInvoiceStatus, InvoiceRecord } from '../model/InvoiceRecord';
import type { DetailMessages } from './useDetailMessages';

const STATUS_MESSAGE_MS = 1500;

/** The status dialog's choice and the invoice's deletion; true from an action means its dialog may close. */
export function useStatusAndDelete(invoice: InvoiceRecord, replaceInvoice: (next: InvoiceRecord) => void, messages: DetailMessages) {
  const [chosenStatus, setChosenStatus] = useState<ClassicInvoiceStatus>(invoice.status);
  const [busy, setBusy] = useState(false);
  // A fetched or changed record brings its own status into the dialog.
  useEffect(() => setChosenStatus(invoice.status), [invoice.status]);

  const updateStatus = async (): Promise<boolean> => {
    if (chosenStatus === invoice.status) return true;
    setBusy(true);
    messages.setError(null);
    try {
      const answer = await changeInvoiceStatus(invoice.id, chosenStatus);
      if (answer) replaceInvoice(answer);
      messages.showSuccess('Status updated successfully', STATUS_MESSAGE_MS);
      return true;
    } catch (failure) {
      messages.setError(errorText(failure, 'Failed to update status'));
      return false;
    } finally {
      setBusy(false);
    }
  };

  const remove = async (): Promise<boolean> => {
    setBusy(true);
    messages.setError(null);
    try {
      await deleteInvoice(invoice.id);
      return true;
    } catch (failure) {
      messages.setError(errorText(failure, 'Failed to delete invoice'));
      return false;
    } finally {
      setBusy(false);
    }
  };

  return { chosenStatus, setChosenStatus, busy, updateStatus, remove };
}
