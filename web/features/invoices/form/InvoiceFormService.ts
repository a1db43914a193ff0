import type { SavedDraft } from '../api/InvoiceError';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import type { FormCommand } from './InvoiceFormState';

export interface SavedInvoiceRef {
  id: string;
  number: string;
}

/** What a new invoice is saved through; an issue that fails after the invoice was stored carries that draft. */
export interface InvoiceFormService {
  saveDraft(values: NewInvoiceInput): Promise<SavedInvoiceRef>;
  create(values: NewInvoiceInput): Promise<SavedInvoiceRef>;
  /** Updates a draft stored earlier and, for "create", issues it. */
  saveOver(draft: SavedDraft, update: InvoiceUpdate, command: FormCommand): Promise<SavedInvoiceRef>;
}
