const INK = '#1a1a2e';
const MUTED = '#666666';
const BODY = '#333333';

/** The named styles of the suite invoice; sizes in points. */
export const INVOICE_DOCUMENT_STYLES = {
  title: { fontSize: 30, bold: true, color: INK },
  companyName: { fontSize: 9, bold: true, color: INK, characterSpacing: 2 },
  companySubtitle: { fontSize: 8, color: MUTED, characterSpacing: 1.5 },
  storeAddress: { fontSize: 8, color: MUTED },
  invoiceNumber: { fontSize: 9, bold: true, color: INK, alignment: 'right', characterSpacing: 0.5 },
  pageNumber: { fontSize: 7, color: MUTED, characterSpacing: 1, alignment: 'right' },
  sectionLabel: { fontSize: 7, bold: true, color: MUTED, characterSpacing: 1 },
  customerName: { fontSize: 9, bold: true, color: INK },
  customerDetail: { fontSize: 8, color: BODY },
  orderInfoLabel: { fontSize: 8, color: MUTED },
  orderInfoValue: { fontSize: 8, bold: true, color: INK },
  merchandiseLabel: { fontSize: 8, bold: true, color: INK, characterSpacing: 1 },
  tableHeader: { fontSize: 7.5, bold: true, color: BODY, characterSpacing: 0.8 },
  tableCell: { fontSize: 8.5, color: BODY },
  tableCellBold: { fontSize: 8.5, bold: true, color: INK },
  serialNumber: { fontSize: 7, color: '#555555' },
  noSerial: { fontSize: 7, color: '#999999', italics: true },
  feeLabel: { fontSize: 8, bold: true, color: INK },
  feeSubLabel: { fontSize: 6.5, color: MUTED },
  totalsLabel: { fontSize: 8, color: BODY },
  totalsValue: { fontSize: 8, color: BODY, alignment: 'right' },
  totalAmount: { fontSize: 16, bold: true, color: INK },
  totalAmountValue: { fontSize: 16, bold: true, color: INK, alignment: 'right' },
  notesTitle: { fontSize: 7, bold: true, color: MUTED, characterSpacing: 1 },
  notesBody: { fontSize: 8, color: BODY },
  warrantyTitle: { fontSize: 7, bold: true, color: '#01a3a4', characterSpacing: 1 },
  warrantyHeadline: { fontSize: 13, bold: true, color: INK },
  warrantyHeadlineCaption: { fontSize: 6.5, color: MUTED, characterSpacing: 0.8 },
  signatureLabel: { fontSize: 7, color: MUTED },
  copyLabel: { fontSize: 8, bold: true, color: MUTED, alignment: 'center' },
  thankYou: { fontSize: 8, color: MUTED, alignment: 'center' },
} as const;
