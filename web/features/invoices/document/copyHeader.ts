import { documentBrandDetails } from '../../../core/branding/documentBrandDetails';
import { documentBrandLogo } from '../../../core/branding/documentBrandLogo';
import { documentBrandName } from '../../../core/branding/documentBrandName';
import { getDocumentBrand } from '../../../core/branding/documentBrandState';
import type { InvoiceCopy } from './InvoiceCopy';
import type { InvoiceDocumentInput } from './InvoiceDocumentInput';
import { invoiceBarcode } from './invoiceBarcode';
import { INVOICE_DOCUMENT_STYLES } from './invoiceDocumentStyles';
import { pdfText } from './pdfText';
import { rule } from './pdfFrames';

const COPY_TITLE_KEYS = { invoice: 'copy.invoice', 'loading-ticket': 'copy.loadingTicket', 'customer-copy': 'copy.customerCopy' } as const;

const LOGO_BOX = { width: 170, height: 56 };

function storeLines({ store }: InvoiceDocumentInput, companyName: string, brandHasDetails: boolean): string[] {
  const lines: string[] = [];
  if (store.name.trim() && store.name.trim().toUpperCase() !== companyName) lines.push(store.name);
  if (!brandHasDetails) {
    const place = store.address?.trim() || store.location.trim();
    if (place) lines.push(place);
  }
  if (store.phone?.trim()) lines.push(store.phone);
  return lines;
}

/** Company and copy title on the left, the number's barcode on the right, a rule under both. */
export function copyHeader(input: InvoiceDocumentInput, copy: InvoiceCopy): object[] {
  const brand = getDocumentBrand();
  const companyName = documentBrandName(input.store.business.trim() || input.store.name).toUpperCase();
  const details = documentBrandDetails(INVOICE_DOCUMENT_STYLES.storeAddress);
  const left: object[] = [];
  if (brand?.logo) left.push(documentBrandLogo(companyName, LOGO_BOX));
  left.push({ text: companyName, style: 'companyName', margin: [0, 0, 0, 2] });
  left.push(...details);
  left.push(...storeLines(input, companyName, details.length > 0).map((text) => ({ text, style: 'storeAddress' })));
  left.push({ text: pdfText(COPY_TITLE_KEYS[copy.kind]), style: 'title', margin: [0, 6, 0, 2] });
  left.push({ text: pdfText('deliveryPacket'), style: 'companySubtitle' });
  return [
    {
      columns: [
        { width: '*', stack: left },
        {
          width: 160,
          alignment: 'right',
          margin: [0, 30, 0, 0],
          stack: [{ ...invoiceBarcode(input.invoice.number), margin: [10, 0, 0, 0] }, { text: input.invoice.number, style: 'invoiceNumber', margin: [0, 4, 0, 4] }],
        },
      ],
    },
    rule(552, '#cccccc', [0, 8, 0, 10]),
  ];
}
