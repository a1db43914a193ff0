import { InvoiceError } from '../api/InvoiceError';
import type { InvoicesService } from '../api/InvoicesService';
import type { InvoiceFormService } from '../form/InvoiceFormService';

const refOf = (invoice: { id: string; number: string }) => ({ id: invoice.id, number: invoice.number });

/** The form's saves on the invoices service, each followed by a reload; a failed issue still reloads, as it may have left a draft. */
export function invoiceFormService(service: InvoicesService, refresh: () => Promise<void>): InvoiceFormService {
  const reloadAfter = async <T,>(work: Promise<T>): Promise<T> => {
    try {
      return await work;
    } finally {
      await refresh().catch(() => undefined);
    }
  };
  return {
    saveDraft: async (values) => {
      const saved = await service.create(values, 'draft');
      await refresh();
      return refOf(saved);
    },
    create: async (values) => refOf(await reloadAfter(service.create(values, 'create'))),
    saveOver: async (draft, update, command) => {
      const updated = await service.update(draft.id, update);
      if (command === 'draft') {
        await refresh();
        return refOf(updated);
      }
      try {
        return refOf(await reloadAfter(service.transition(updated.id, 'Sent')));
      } catch (failure) {
        throw failure instanceof InvoiceError ? failure.withDraft({ id: updated.id, number: updated.number, rowVersion: updated.rowVersion }) : failure;
      }
    },
  };
}
