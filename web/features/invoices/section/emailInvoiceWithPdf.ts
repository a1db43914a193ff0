import type { InvoicesService } from '../api/InvoicesService';
import type { Invoice } from '../model/Invoice';
import { blobToBase64 } from './blobToBase64';

export interface EmailWithPdfInput {
  service: Pick<InvoicesService, 'list' | 'sendEmail'>;
  /** The invoice itself, or its id. */
  target: Invoice | string;
  current: readonly Invoice[];
  render: (invoice: Invoice) => Promise<Blob>;
}

async function findInvoice({ service, target, current }: EmailWithPdfInput): Promise<Invoice | undefined> {
  if (typeof target !== 'string') return target;
  const known = current.find((invoice) => invoice.id === target);
  if (known) return known;
  const fresh = await service.list().catch(() => []);
  return fresh.find((invoice) => invoice.id === target);
}

/** E-mails the invoice with the PDF made here; without an invoice or when rendering fails the server makes its own. */
export async function emailInvoiceWithPdf(input: EmailWithPdfInput): Promise<void> {
  const invoice = await findInvoice(input);
  let pdf: string | undefined;
  if (invoice) {
    try {
      pdf = await blobToBase64(await input.render(invoice));
    } catch (error) {
      console.warn('Invoice email: could not render the app PDF; server fallback used.', error);
    }
  }
  await input.service.sendEmail(typeof input.target === 'string' ? input.target : input.target.id, pdf);
}
