import type { RefundMethod, ReturnReason, ReturnResolution } from '../model/ReturnRecord';

/** What the user has entered so far. */
export interface WizardDraft {
  step: 1 | 2 | 3;
  query: string;
  invoiceId: string | null;
  /** The chosen invoice line's id: two lines may share a product. */
  lineId: string | null;
  quantity: number;
  reason: ReturnReason;
  resolution: ReturnResolution;
  refundMethod: RefundMethod;
  replacementKey: string | null;
  replacementQty: number;
  notes: string;
}

export function startingDraft(presetInvoiceId: string | null): WizardDraft {
  return {
    step: presetInvoiceId ? 2 : 1,
    query: '',
    invoiceId: presetInvoiceId,
    lineId: null,
    quantity: 1,
    reason: 'Defective',
    resolution: 'Store credit',
    refundMethod: 'Original payment method',
    replacementKey: null,
    replacementQty: 1,
    notes: '',
  };
}

/** The refund method alone does not count: it has a default the user rarely changes. */
export function isDraftDirty(draft: WizardDraft, start: WizardDraft): boolean {
  return (
    draft.step !== start.step ||
    draft.invoiceId !== start.invoiceId ||
    draft.query.trim() !== '' ||
    draft.lineId !== null ||
    draft.replacementKey !== null ||
    draft.notes.trim() !== '' ||
    draft.quantity !== 1 ||
    draft.replacementQty !== 1 ||
    draft.reason !== 'Defective' ||
    draft.resolution !== 'Store credit'
  );
}
