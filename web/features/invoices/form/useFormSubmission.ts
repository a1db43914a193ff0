import { useRef, useState } from 'react';
import { InvoiceError, type SavedDraft } from '../api/InvoiceError';
import type { Invoice } from '../model/Invoice';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import { invoiceFailureMessage } from '../rules/invoiceFailureMessage';
import { invoiceText } from '../rules/invoiceText';
import type { InvoiceFormService, SavedInvoiceRef } from './InvoiceFormService';
import type { FormCommand } from './InvoiceFormState';
import { toInvoiceUpdate } from './toInvoiceUpdate';

export interface SubmissionDeps {
  service: InvoiceFormService;
  draft?: Invoice;
  onSaved?: (values: NewInvoiceInput, result: SavedInvoiceRef, command: FormCommand, options: { email: boolean }) => void;
  onSaveDraft?: (update: InvoiceUpdate, options: { activate: boolean; email: boolean }) => Promise<void>;
  close: () => void;
}

/**
 * Saving the form. A create whose issue step failed after storing the invoice leaves that draft here,
 * and the next submit updates and issues it instead of creating a second invoice.
 */
export function useFormSubmission({ service, draft, onSaved, onSaveDraft, close }: SubmissionDeps) {
  const [running, setRunning] = useState<FormCommand | null>(null);
  const [message, setMessage] = useState('');
  const [askingEmail, setAskingEmail] = useState(false);
  const stored = useRef<SavedDraft | null>(null);
  const busy = useRef(false);

  const save = async (command: FormCommand, values: NewInvoiceInput, email: boolean) => {
    if (busy.current) return;
    busy.current = true;
    setMessage('');
    setRunning(command);
    try {
      if (stored.current && !draft) {
        const result = await service.saveOver(stored.current, toInvoiceUpdate(values, stored.current.rowVersion), command);
        stored.current = null;
        onSaved?.(values, result, command, { email });
      } else if (draft) {
        await onSaveDraft?.(toInvoiceUpdate(values, draft.rowVersion), { activate: command === 'create', email });
      } else {
        const result = command === 'create' ? await service.create(values) : await service.saveDraft(values);
        onSaved?.(values, result, command, { email });
      }
      close();
    } catch (failure) {
      if (failure instanceof InvoiceError && failure.draft && !draft) {
        stored.current = failure.draft;
        setMessage(invoiceText('form.savedAsDraftNotCreated', { number: failure.draft.number, reason: failure.message }));
      } else {
        setMessage(invoiceFailureMessage(failure, 'form.processFailed'));
      }
      setAskingEmail(false);
    } finally {
      busy.current = false;
      setRunning(null);
    }
  };

  return { running, message, setMessage, askingEmail, setAskingEmail, save, isBusy: () => busy.current };
}
