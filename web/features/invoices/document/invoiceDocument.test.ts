// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setDocumentBrand } from '../../../core/branding/documentBrandState';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import type { Invoice } from '../model/Invoice';
import { anInvoice } from '../testing/anInvoice';
import type { InvoiceDocumentInput, InvoiceDocumentVariant } from './InvoiceDocumentInput';
import { BARCODE_WIDTH } from './invoiceBarcode';
import { invoiceDocument } from './invoiceDocument';
import { formatDocumentDate } from './formatDocumentDate';
import { invoicePdfFileName } from './invoicePdfFileName';
import { renderInvoiceDocument } from './renderInvoiceDocument';

interface Definition {
  content: unknown[];
  footer: (current: number, total: number) => { text: string };
  info: { title: string };
}

const STORE = { id: 'main', name: 'Main Street', shortName: 'Main', location: 'Miami, FL', warehouse: 'Central', inventoryFactor: 1, revenueFactor: 1, phone: '(305) 555-0100', business: 'Harbor Tools' };

const LINE = { id: 'l1', productId: 'p1', productName: 'Cordless drill', quantity: 2, unitPrice: 100, subtotal: 200, serialUnits: [] as string[] };

function definitionOf(invoice: Partial<Invoice> = {}, variant: InvoiceDocumentVariant = 'invoice', extra: Partial<InvoiceDocumentInput> = {}): Definition {
  return invoiceDocument({ invoice: anInvoice({ lines: [LINE], subtotal: 200, total: 200, balanceDue: 200, ...invoice }), store: STORE, representative: null, variant, ...extra }) as Definition;
}

/** Every text of the definition in reading order; the layout functions are left out. */
function textsOf(node: unknown): string[] {
  if (Array.isArray(node)) return node.flatMap(textsOf);
  if (!node || typeof node !== 'object') return [];
  const record = node as Record<string, unknown>;
  const own = typeof record.text === 'string' ? [record.text] : [];
  return [...own, ...Object.entries(record).filter(([key]) => key !== 'text').flatMap(([, value]) => textsOf(value))];
}

function nodesWith(node: unknown, test: (record: Record<string, unknown>) => boolean): Record<string, unknown>[] {
  if (Array.isArray(node)) return node.flatMap((child) => nodesWith(child, test));
  if (!node || typeof node !== 'object') return [];
  const record = node as Record<string, unknown>;
  return [...(test(record) ? [record] : []), ...Object.values(record).flatMap((value) => nodesWith(value, test))];
}

/** The text that follows the last use of a label (the value cell of its row in the payment box). */
function valueAfter(texts: string[], label: string): string | undefined {
  const at = texts.lastIndexOf(label);
  return at < 0 ? undefined : texts[at + 1];
}

afterEach(() => {
  setModuleLanguage('en');
  setDocumentBrand(undefined);
});

describe('invoicePdfFileName', () => {
  it.each<[string, InvoiceDocumentVariant | undefined, string]>([
    ['INV-2025-0007', undefined, 'INV-2025-0007.pdf'],
    ['INV-2025-0007', 'delivery-packet', 'INV-2025-0007-delivery-packet.pdf'],
    ['../../etc/passwd', 'invoice', '______etc_passwd.pdf'],
    ['INV 2025/07\\x\0ñ', 'invoice', 'INV_2025_07_x__.pdf'],
  ])('%j (%s) → %j', (number, variant, expected) => {
    expect(invoicePdfFileName({ number }, variant)).toBe(expected);
  });
});

describe('copies', () => {
  it.each<[InvoiceDocumentVariant, string[], number]>([
    ['invoice', ['INVOICE'], 0],
    ['delivery-packet', ['LOADING TICKET', 'CUSTOMER COPY'], 1],
  ])('%s: titles %j with %d page break', (variant, titles, breaks) => {
    const definition = definitionOf({}, variant);
    expect(nodesWith(definition.content, (node) => node.style === 'title').map((node) => node.text)).toEqual(titles);
    const breakAt = definition.content.findIndex((block) => (block as { pageBreak?: string }).pageBreak === 'after');
    expect(breakAt >= 0 ? 1 : 0).toBe(breaks);
    if (breaks) {
      expect(textsOf(definition.content.slice(0, breakAt))).toContain('RECEIPT ACKNOWLEDGEMENT');
      expect(textsOf(definition.content.slice(breakAt))).toContain('Customer keeps this copy');
      expect(textsOf(definition.content.slice(breakAt))).not.toContain('RECEIPT ACKNOWLEDGEMENT');
    }
  });

  it('ends the invoice with the thanks and no signatures; says Delivery as the packet’s type', () => {
    const invoice = textsOf(definitionOf().content);
    expect(invoice).toContain('Thank you for your business.');
    expect(invoice).not.toContain('Received / Signed By');
    expect(valueAfter(invoice, 'Document Type')).toBe('Invoice');
    expect(valueAfter(textsOf(definitionOf({}, 'delivery-packet').content), 'Document Type')).toBe('Delivery');
  });

  it('renders a one-page invoice’s delivery packet on two pages numbered in the footer', async () => {
    const blob = await renderInvoiceDocument({ invoice: anInvoice({ lines: [LINE] }), store: STORE, representative: null, variant: 'delivery-packet' });
    const pdf = new TextDecoder('latin1').decode(new Uint8Array(await blob.arrayBuffer()));
    expect(pdf.match(/\/Type \/Page\b/g)).toHaveLength(2);
    const footer = definitionOf({}, 'delivery-packet').footer;
    expect([footer(1, 2).text, footer(2, 2).text]).toEqual(['PAGE 1 OF 2', 'PAGE 2 OF 2']);
  }, 30_000);
});

describe('amounts', () => {
  it.each<[string, Partial<Invoice>, Record<string, string | undefined>]>([
    ['extra costs from total − subtotal − tax, rate from tax ÷ subtotal', { subtotal: 200, tax: 14.5, total: 239.5 }, { 'Extra costs': '$25.00', 'Tax (7.25%)': '$14.50', TOTAL: '$239.50' }],
    ['stored extra costs win', { subtotal: 200, tax: 0, total: 239.5, extraCosts: 12 }, { 'Extra costs': '$12.00', 'Tax (0.00%)': '$0.00' }],
    ['a total below subtotal + tax gives no extra costs', { subtotal: 200, tax: 10, total: 205 }, { 'Extra costs': undefined, 'Tax (5.00%)': '$10.00' }],
    ['a zero subtotal gives a 0.00 rate', { lines: [], subtotal: 0, tax: 0, total: 0 }, { 'Tax (0.00%)': '$0.00' }],
    ['no payment: no paid or balance rows', { amountPaid: 0 }, { 'Amount Paid': undefined, 'Balance Due': undefined }],
    ['a partial payment: both rows', { amountPaid: 50, balanceDue: 150 }, { 'Amount Paid': '$50.00', 'Balance Due': '$150.00' }],
  ])('%s', (_case, invoice, rows) => {
    const texts = textsOf(definitionOf(invoice).content);
    for (const [label, value] of Object.entries(rows)) expect([label, valueAfter(texts, label)]).toEqual([label, value]);
  });

  it('shows the extra costs as a table row of quantity 1 under a service-fee caption, and the balance in bold', () => {
    const definition = definitionOf({ subtotal: 200, tax: 14.5, total: 239.5, amountPaid: 50, balanceDue: 189.5 });
    const texts = textsOf(definition.content);
    expect(texts.slice(texts.indexOf('Service Fee'), texts.indexOf('Service Fee') + 5)).toEqual(['Service Fee', '', '1', '$25.00', '$25.00']);
    expect(nodesWith(definition.content, (node) => node.text === '$189.50')[0]).toMatchObject({ bold: true });
  });
});

describe('items and barcode', () => {
  it.each<[string[], string[], string]>([
    [[], ['No serial captured'], 'noSerial'],
    [['SN-1', 'SN-2'], ['SN-1', 'SN-2'], 'serialNumber'],
  ])('serials %j print as %j', (serialUnits, shown, style) => {
    const definition = definitionOf({ lines: [{ ...LINE, serialUnits }] });
    expect(nodesWith(definition.content, (node) => node.style === style).map((node) => node.text)).toEqual(shown);
  });

  it.each(['INV-2026-0001', 'INV-2026-1234-LONGER-NUMBER', ''])('the barcode of %j spans exactly 150 pt', (number) => {
    const canvas = nodesWith(definitionOf({ number }).content, (node) => Array.isArray(node.canvas) && (node.canvas as { type: string }[])[0]?.type === 'rect')[0];
    const bars = canvas.canvas as { x: number; w: number; h: number }[];
    const last = bars.at(-1)!;
    // 10 quiet modules on each side; the scale makes the whole pattern 150 pt.
    const module = bars[0].x / 10;
    expect(last.x + last.w + 10 * module).toBeCloseTo(BARCODE_WIDTH, 6);
    expect(bars.every((bar) => bar.h === 35)).toBe(true);
  });
});

describe('language and dates', () => {
  it('writes the Spanish title, footer and month', () => {
    setModuleLanguage('es');
    const definition = definitionOf({ invoiceDate: '2025-03-04' });
    expect(textsOf(definition.content)).toContain('FACTURA');
    expect(definition.footer(1, 2).text).toBe('PÁGINA 1 DE 2');
    expect(valueAfter(textsOf(definition.content), 'Fecha de factura')).toBe('4 de marzo de 2025');
  });

  it.each(['America/Los_Angeles', 'America/New_York', 'Pacific/Honolulu', 'Asia/Tokyo'])('prints 2025-03-04 as March 4 in %s', (zone) => {
    const original = process.env.TZ;
    process.env.TZ = zone;
    try {
      expect(formatDocumentDate('2025-03-04')).toBe('March 4, 2025');
      expect(formatDocumentDate('2025-03-04T23:30:00Z')).toBe('March 4, 2025');
    } finally {
      process.env.TZ = original;
    }
  });

  it.each(['', 'not a date'])('prints %j as nothing', (value) => {
    expect(formatDocumentDate(value)).toBe('');
  });
});

describe('header', () => {
  it('without a brand: business name in capitals, store name, address fallback and phone', () => {
    const texts = textsOf(definitionOf().content);
    expect(texts.slice(0, 4)).toEqual(['HARBOR TOOLS', 'Main Street', 'Miami, FL', '(305) 555-0100']);
  });

  it('a brand with a logo and details: logo first, details in place of the store address, phone kept', () => {
    setDocumentBrand({ name: 'Quay Supply', logo: { dataUrl: 'data:image/png;base64,AA==', width: 340, height: 56 }, details: ['1 Dock Rd'] });
    const header = (definitionOf().content[0] as { columns: { stack: Record<string, unknown>[] }[] }).columns[0].stack;
    expect(header[0]).toMatchObject({ image: 'data:image/png;base64,AA==', width: 170, height: 28 });
    expect(textsOf(header).slice(0, 4)).toEqual(['QUAY SUPPLY', '1 Dock Rd', 'Main Street', '(305) 555-0100']);
  });

  it('shows the representative only when one is given', () => {
    expect(valueAfter(textsOf(definitionOf({}, 'invoice', { representative: 'Ana Ruiz' }).content), 'Sales Rep')).toBe('Ana Ruiz');
    expect(textsOf(definitionOf().content)).not.toContain('Sales Rep');
  });
});
