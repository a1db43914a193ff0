import { PdfPreviewDialog } from '../../../core/documents/PdfPreviewDialog';
import { useT } from '../../../core/i18n/useT';
import { useBusinessName } from '../../../core/session/useBusinessName';
import { useStore } from '../../../core/session/useStore';
import { invoicePdfFileName } from '../document/invoicePdfFileName';
import type { InvoiceDocumentVariant } from '../document/InvoiceDocumentInput';
import { renderInvoiceDocument } from '../document/renderInvoiceDocument';
import type { Invoice } from '../model/Invoice';

export interface InvoicePdfPreviewProps {
  invoice: Invoice;
  representative: string | null;
  onClose: () => void;
  onDownloaded: () => void;
}

/** The invoice or its delivery packet as a PDF of the current store. */
export function InvoicePdfPreview({ invoice, representative, onClose, onDownloaded }: InvoicePdfPreviewProps) {
  const { t } = useT('invoices');
  const { currentStore } = useStore();
  const business = useBusinessName();
  return (
    <PdfPreviewDialog
      title={t('pdfPreview.title', { number: invoice.number })}
      subtitle={t('pdfPreview.subtitle', { customer: invoice.customerName })}
      variants={[
        { id: 'invoice', label: t('pdfPreview.invoice') },
        { id: 'delivery-packet', label: t('pdfPreview.deliveryPacket') },
      ]}
      filename={(variant) => invoicePdfFileName(invoice, (variant ?? 'invoice') as InvoiceDocumentVariant)}
      build={(variant?: string) =>
        renderInvoiceDocument({
          invoice,
          store: { ...currentStore, business },
          representative,
          variant: (variant ?? 'invoice') as InvoiceDocumentVariant,
        })
      }
      onClose={onClose}
      onDownloaded={onDownloaded}
    />
  );
}
