// @vitest-environment jsdom
// The older invoice's preview of a 40-line delivery packet, and the Base64 of a 5 MB PDF as it crosses the
// host bridge. Prints medians; asserts only that they work.
import { expect, it } from 'vitest';
import { bytesToBase64 } from '../../../../core/host/bytesToBase64';
import { medianMs } from '../../../../core/session/testing/medianMs';
import { aClassicInvoice } from '../testing/aClassicInvoice';
import { generateInvoicePdf } from './generateInvoicePdf';

it('builds the preview of a 40-line delivery packet and encodes a 5 MB PDF', async () => {
  const line_items = Array.from({ length: 40 }, (_, index) => ({
    product_id: `p-${index}`,
    product_name: `Chest freezer ${index + 1}`,
    serial_numbers: index % 2 ? [`SN-${index}-A`, `SN-${index}-B`] : [],
    quantity: 2,
    unit_price: 189.99,
    msrp: 229.99,
    subtotal: 379.98,
  }));
  const invoice = aClassicInvoice({
    line_items,
    subtotal: 15199.2,
    delivery_fee: 75,
    tax: 916.45,
    total: 16190.65,
    balance_due: 16190.65,
    print_delivery_packet: true,
    show_msrp: true,
    extended_warranty_years: 2,
  });
  let size = 0;
  const previewMs = await medianMs(5, async () => {
    size = (await generateInvoicePdf(invoice)).size;
  });
  expect(size).toBeGreaterThan(0);

  const pdf = new Uint8Array(5 * 1024 * 1024).map((_, index) => (index * 31) & 0xff);
  let encoded = '';
  const base64Ms = await medianMs(7, () => {
    encoded = bytesToBase64(pdf);
  });
  expect(encoded.length).toBe(Math.ceil(pdf.length / 3) * 4);
  console.log(
    [
      'older invoice document benchmark',
      `  40-line delivery packet preview: ${previewMs.toFixed(0)} ms (median of 5), ${(size / 1024).toFixed(0)} KiB`,
      `  bytesToBase64 of 5 MiB: ${base64Ms.toFixed(1)} ms (median of 7)`,
    ].join('\n'),
  );
});
