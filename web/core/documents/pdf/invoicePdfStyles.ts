import type { PdfNode } from './pdfNode';

const DARK = '#1a1a2e';
const MUTED = '#666666';
const BODY = '#333333';

/** The named styles of the older documents, shared by the invoice and the transit receipt. */
export const INVOICE_PDF_STYLES: Record<string, PdfNode> = {
  title: { fontSize: 30, bold: true, color: DARK },
  companyName: { fontSize: 9, bold: true, color: DARK, characterSpacing: 2 },
  companySubtitle: { fontSize: 8, color: MUTED, characterSpacing: 1.5 },
  storeAddress: { fontSize: 8, color: MUTED },
  invoiceNumber: { fontSize: 9, bold: true, color: DARK, alignment: 'right', characterSpacing: 0.5 },
  pageNumber: { fontSize: 7, color: MUTED, characterSpacing: 1, alignment: 'right' },
  sectionLabel: { fontSize: 7, bold: true, color: MUTED, characterSpacing: 1 },
  customerName: { fontSize: 9, bold: true, color: DARK },
  customerDetail: { fontSize: 8, color: BODY },
  orderInfo: { fontSize: 8, color: BODY },
  orderInfoLabel: { fontSize: 8, color: MUTED },
  orderInfoValue: { fontSize: 8, bold: true, color: DARK },
  merchandiseLabel: { fontSize: 8, bold: true, color: DARK, characterSpacing: 1 },
  tableHeader: { fontSize: 7.5, bold: true, color: BODY, characterSpacing: 0.8 },
  tableCell: { fontSize: 8.5, color: BODY },
  tableCellBold: { fontSize: 8.5, bold: true, color: DARK },
  serialNumber: { fontSize: 7, color: '#555555' },
  noSerial: { fontSize: 7, color: '#999999', italics: true },
  productId: { fontSize: 6.5, color: MUTED, characterSpacing: 0.5 },
  feeLabel: { fontSize: 8, bold: true, color: DARK },
  feeSubLabel: { fontSize: 6.5, color: MUTED },
  totalsLabel: { fontSize: 8, color: BODY },
  totalsValue: { fontSize: 8, color: BODY, alignment: 'right' },
  totalAmount: { fontSize: 16, bold: true, color: DARK },
  totalAmountValue: { fontSize: 16, bold: true, color: DARK, alignment: 'right' },
  notesTitle: { fontSize: 7, bold: true, color: MUTED, characterSpacing: 1 },
  notesBody: { fontSize: 8, color: BODY },
  policyText: { fontSize: 8, color: BODY },
  warrantyTitle: { fontSize: 7, bold: true, color: '#01a3a4', characterSpacing: 1 },
  warrantyHeadline: { fontSize: 13, bold: true, color: DARK },
  warrantyHeadlineCaption: { fontSize: 6.5, color: MUTED, characterSpacing: 0.8 },
  warrantyRowLabel: { fontSize: 8, color: '#555555' },
  warrantyRowValue: { fontSize: 8, bold: true, color: DARK, alignment: 'right' },
  warrantyDisclaimer: { fontSize: 6.5, color: '#888888' },
  signatureLabel: { fontSize: 7, color: MUTED },
  copyLabel: { fontSize: 8, bold: true, color: MUTED, alignment: 'center' },
  thankYou: { fontSize: 8, color: MUTED, alignment: 'center' },
  continuationHeader: { fontSize: 8, color: MUTED, characterSpacing: 1, alignment: 'center' },
};
