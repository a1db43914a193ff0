// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { setDocumentBrand } from '../../../../core/branding/documentBrandState';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import { aClassicInvoice } from '../testing/aClassicInvoice';
import { buildInvoicePdfDefinition } from './buildInvoicePdfDefinition';
import { PDF_LOGO_DATA_URL } from '../../../../core/documents/pdf/pdfLogoDataUrl';
import { pseudoBarcode, pseudoBarcodeModules } from './pseudoBarcode';
import { storeAddressLines } from '../../../../core/documents/pdf/storeAddressLines';

/** Every printed text of the definition, in reading order (style names and other settings left out). */
function textsOf(node: unknown, inText = false): string[] {
  if (typeof node === 'string') return inText ? [node] : [];
  if (Array.isArray(node)) return node.flatMap((child) => textsOf(child, inText));
  if (node && typeof node === 'object') {
    return Object.entries(node).flatMap(([key, value]) => textsOf(value, key === 'text' || (inText && key !== 'style')));
  }
  return [];
}

const textOf = (invoice: InvoiceRecord) => textsOf(buildInvoicePdfDefinition(invoice).content);

/** The items table's header row and body of the (first) copy. */
function itemsTable(invoice: InvoiceRecord) {
  const content = buildInvoicePdfDefinition(invoice).content as { table?: { headerRows?: number; widths: unknown[]; body: unknown[][] } }[];
  const table = content.find((node) => node.table?.headerRows === 1)!.table!;
  return { widths: table.widths, header: textsOf(table.body[0]), rows: table.body.slice(1).map((row) => textsOf(row)) };
}

describe('buildInvoicePdfDefinition', () => {
  it('names the workspace on its company line', () => {
    setDocumentBrand({ name: 'Harbor Goods', details: [] });
    try {
      expect(textOf(aClassicInvoice())).toContain('HARBOR GOODS');
      expect(textOf(aClassicInvoice())).not.toContain('QUILLMARSH');
    } finally {
      setDocumentBrand(undefined);
    }
  });

  it('makes a delivery packet two copies, the ticket acknowledged, the second on a new page', () => {
    const definition = buildInvoicePdfDefinition(aClassicInvoice({ print_delivery_packet: true }));
    const texts = textsOf(definition.content);
    expect(texts.filter((text) => ['INVOICE', 'LOADING TICKET', 'CUSTOMER COPY'].includes(text))).toEqual([
      'LOADING TICKET',
      'CUSTOMER COPY',
    ]);
    const ticket = texts.indexOf('LOADING TICKET');
    const copy = texts.indexOf('CUSTOMER COPY');
    const acknowledgement = texts.indexOf('RECEIPT ACKNOWLEDGEMENT');
    expect(acknowledgement).toBeGreaterThan(ticket);
    expect(acknowledgement).toBeLessThan(copy);
    expect(texts.lastIndexOf('RECEIPT ACKNOWLEDGEMENT')).toBe(acknowledgement);
    expect(texts.at(-1)).toBe('Customer keeps this copy');
    expect(definition.content.filter((node) => (node as { pageBreak?: string }).pageBreak === 'after')).toHaveLength(1);
    expect(definition.footer(2, 2)).toMatchObject({ text: 'PAGE 2 OF 2', style: 'pageNumber' });
  });

  it('ends a plain invoice with thanks and no acknowledgement', () => {
    const texts = textOf(aClassicInvoice());
    expect(texts).toContain('INVOICE');
    expect(texts).not.toContain('RECEIPT ACKNOWLEDGEMENT');
    expect(texts.at(-1)).toBe('Thank you for your business.');
  });

  it.each([
    { showMsrp: false, header: ['ITEM DESCRIPTION', 'SERIALS', 'QTY', 'UNIT', 'AMOUNT'], widths: ['*', 90, 30, 55, 60] },
    { showMsrp: true, header: ['ITEM DESCRIPTION', 'SERIALS', 'QTY', 'UNIT', 'MSRP', 'AMOUNT'], widths: ['*', 80, 28, 50, 50, 55] },
  ])('lays out the items with MSRP $showMsrp', ({ showMsrp, header, widths }) => {
    const table = itemsTable(aClassicInvoice({ show_msrp: showMsrp, delivery_fee: 75 }));
    expect(table.header).toEqual(header);
    expect(table.widths).toEqual(widths);
    const dashes = showMsrp ? ['—'] : [];
    expect(table.rows).toEqual([
      ['Chest freezer', '\n', 'P-1', 'SN-1', '1', '$500.00', ...dashes, '$500.00'],
      ['Delivery', '\n', 'Service Fee', '', '1', '$75.00', ...dashes, '$75.00'],
    ]);
  });

  it('prints "No serial captured" in italics for a line without serials', () => {
    const invoice = aClassicInvoice();
    invoice.line_items[0].serial_numbers = [];
    invoice.line_items[0].product_id = '';
    expect(itemsTable(invoice).rows[0]).toEqual(['Chest freezer', 'No serial captured', '1', '$500.00', '$500.00']);
  });

  it.each([
    { name: 'a fee of 0 prints no fee rows', overrides: { delivery_fee: 0 }, present: [], absent: ['Delivery', 'Installation'] },
    { name: 'fees print their rows', overrides: { delivery_fee: 75, installation_fee: 25 }, present: ['Delivery', '$75.00', 'Installation', '$25.00'], absent: [] },
    { name: 'a discount of 0 prints no discount', overrides: { discount: { type: 'fixed', amount: 0 }, discount_amount: 0 }, present: [], absent: ['Discount'] },
    { name: 'a discount prints negative', overrides: { discount: { type: 'percentage', amount: 0.1 }, discount_amount: 50 }, present: ['Discount', '-$50.00'], absent: [] },
    { name: 'the tax label shows two decimals', overrides: { tax_rate: 0.0625 }, present: ['Tax (6.25%)'], absent: [] },
    { name: 'nothing paid prints no balance', overrides: { amount_paid: 0 }, present: [], absent: ['Amount Paid', 'Balance Due'] },
    { name: 'a missing balance is total less paid', overrides: { amount_paid: 130, balance_due: undefined }, present: ['Amount Paid', '$130.00', 'Balance Due', '$400.00'], absent: [] },
    { name: 'terms print under the totals', overrides: { payment_terms: 'Net 30' }, present: ['Terms: Net 30'], absent: [] },
    { name: 'a missing number prints INVOICE in the header', overrides: { invoice_number: '' }, present: ['INVOICE'], absent: [] },
  ] as { name: string; overrides: Partial<InvoiceRecord>; present: string[]; absent: string[] }[])(
    '$name',
    ({ overrides, present, absent }) => {
      const texts = textOf(aClassicInvoice(overrides));
      const table = itemsTable(aClassicInvoice(overrides));
      const totals = texts.slice(texts.indexOf('PAYMENT INFORMATION'));
      for (const text of present) expect(totals.concat(texts)).toContain(text);
      for (const text of absent) expect([...totals, ...table.rows.flat()]).not.toContain(text);
    },
  );

  it('prints the number under the bars and falls back to INVOICE', () => {
    const texts = textOf(aClassicInvoice({ invoice_number: '' }));
    expect(texts.filter((text) => text === 'INVOICE')).toHaveLength(2);
  });

  it('keeps the rule above TOTAL with a payment and terms', () => {
    const content = buildInvoicePdfDefinition(aClassicInvoice({ amount_paid: 100, payment_terms: 'Net 30' })).content;
    const totals = content.find((node) => textsOf(node).includes('PAYMENT INFORMATION')) as { table: { body: unknown[][] } };
    const inner = (totals.table.body[0][1] as { table: { body: unknown[][] } }).table.body[0][0] as { stack: { table?: { body: unknown[][] }; layout?: { hLineWidth: (i: number) => number } }[] };
    const rowsTable = inner.stack[1];
    const totalIndex = rowsTable.table!.body.findIndex((row) => textsOf(row)[0] === 'TOTAL');
    expect(rowsTable.layout!.hLineWidth(totalIndex)).toBe(0.5);
    expect(rowsTable.table!.body.map((row) => rowsTable.layout!.hLineWidth(rowsTable.table!.body.indexOf(row))).filter((width) => width > 0)).toHaveLength(1);
  });

  it.each([
    { years: null, coverage: '1 Month', extended: null },
    { years: 1, coverage: '1 Year + 1 Month', extended: '1 year' },
    { years: 3, coverage: '3 Years + 1 Month', extended: '3 years' },
  ])('prints warranty coverage for $years extended years', ({ years, coverage, extended }) => {
    const texts = textOf(aClassicInvoice({ extended_warranty_years: years }));
    expect(texts).toContain(coverage);
    expect(texts).toContain('Standard warranty');
    if (extended) expect(texts.slice(texts.indexOf('Extended warranty'))[1]).toBe(extended);
    else expect(texts).not.toContain('Extended warranty');
  });

  it('shows the customer, the representative and the notes when present', () => {
    const texts = textOf(
      aClassicInvoice({
        customer: { name: 'Dana Reyes', email: 'dana@example.com', phone: '555-0100' },
        sales_rep: { name: 'Sam Ortiz', username: 'sortiz' },
        notes: 'Leave at the back door',
        status: 'overdue',
      }),
    );
    expect(texts).toEqual(expect.arrayContaining(['555-0100', 'Sales Rep', 'Sam Ortiz', 'OVERDUE', 'March 1, 2024', 'Leave at the back door']));
    expect(texts).not.toContain('undefined');
  });
});

describe('pseudoBarcode', () => {
  it('draws "A" as bars of 28 points at 0 and 56', () => {
    expect(pseudoBarcodeModules('A')).toEqual([1, 1, 1, 2]);
    expect(pseudoBarcode('A').canvas).toEqual([
      { type: 'rect', x: 0, y: 0, w: 28, h: 30, color: '#000000' },
      { type: 'rect', x: 56, y: 0, w: 28, h: 30, color: '#000000' },
    ]);
  });

  it.each(['INV-1001', 'X', 'a/b 2024'])('fills exactly the width for %s', (text) => {
    const { canvas, width, height } = pseudoBarcode(text, 150, 35);
    const last = canvas.at(-1)!;
    const modules = pseudoBarcodeModules(text);
    const scale = 150 / modules.reduce((sum, module) => sum + module, 0);
    const end = modules.length % 2 === 0 ? last.x + last.w + modules.at(-1)! * scale : last.x + last.w;
    expect(end).toBeCloseTo(150, 9);
    expect([width, height]).toEqual([150, 35]);
    expect(canvas).toHaveLength(Math.ceil(modules.length / 2));
  });
});

describe('the shared document pieces', () => {
  it('keeps the first three non-empty address lines, trimmed', () => {
    expect(storeAddressLines(' 12 Main St \\n\\nSuite 4\\nErie, PA\\nUSA')).toEqual(['12 Main St', 'Suite 4', 'Erie, PA']);
    expect(storeAddressLines('')).toEqual([]);
  });

  it('carries a square 160-pixel JPEG logo', () => {
    expect(PDF_LOGO_DATA_URL.startsWith('data:image/jpeg;base64,')).toBe(true);
    const bytes = Uint8Array.from(atob(PDF_LOGO_DATA_URL.split(',')[1]), (c) => c.charCodeAt(0));
    const sof = bytes.findIndex((byte, i) => byte === 0xff && bytes[i + 1] === 0xc0);
    const view = new DataView(bytes.buffer);
    expect([view.getUint16(sof + 5), view.getUint16(sof + 7)]).toEqual([160, 160]);
  });
});
