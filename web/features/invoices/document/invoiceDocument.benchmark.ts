// @vitest-environment jsdom
// Rendering a 40-line delivery packet (two copies) to a PDF in the page's engine. Prints the median; asserts only that it works.
import { expect, it } from 'vitest';
import { medianMs } from '../../../core/session/testing/medianMs';
import { anInvoice } from '../testing/anInvoice';
import { renderInvoiceDocument } from './renderInvoiceDocument';

const STORE = { id: 'main', name: 'Harbor Main Store', shortName: 'Main', location: 'Portland, ME', warehouse: 'Central', inventoryFactor: 1, revenueFactor: 1, business: 'Harbor Goods' };

it('renders a 40-line delivery packet', async () => {
  const lines = Array.from({ length: 40 }, (_, index) => ({
    id: `line-${index}`,
    productId: `p-${index}`,
    productName: `Cordless Impact Driver ${index + 1}`,
    quantity: 2,
    unitPrice: 189.99,
    subtotal: 379.98,
    serialUnits: index % 2 ? [`SN-${index}-A`, `SN-${index}-B`] : [],
  }));
  const invoice = anInvoice({ lines, subtotal: 15199.2, tax: 1215.94, total: 16440.14, balanceDue: 16440.14, notes: 'Deliver to the loading dock.', warrantyYears: 2 });
  let size = 0;
  const ms = await medianMs(5, async () => {
    size = (await renderInvoiceDocument({ invoice, store: STORE, representative: 'Ana Ruiz', variant: 'delivery-packet' })).size;
  });
  expect(size).toBeGreaterThan(0);
  console.log(`invoice document benchmark\n  40-line delivery packet to PDF: ${ms.toFixed(0)} ms (median of 5), ${(size / 1024).toFixed(0)} KiB`);
});
