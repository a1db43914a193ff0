// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { anInvoice } from '../testing/anInvoice';
import { blobToBase64 } from './blobToBase64';
import { emailInvoiceWithPdf } from './emailInvoiceWithPdf';

const PDF = new Blob(['%PDF-1.7 test']);

function fakeService(listed = [anInvoice({ id: 'fresh' })], listFails = false) {
  return {
    list: vi.fn(() => (listFails ? Promise.reject(new Error('down')) : Promise.resolve(listed))),
    sendEmail: vi.fn((_id: string, _pdf?: string) => Promise.resolve()),
  };
}

describe('emailInvoiceWithPdf', () => {
  it.each([
    ['the given invoice', anInvoice({ id: 'given' }), [], false, 'given', true],
    ['an id in the current list', 'inv-1', [anInvoice()], false, 'inv-1', true],
    ['an id found in a fresh list', 'fresh', [], false, 'fresh', true],
    ['an id nowhere: sent without a PDF', 'gone', [], false, 'gone', false],
    ['an id while the list fails: sent without a PDF', 'gone', [], true, 'gone', false],
  ] as const)('%s', async (_case, target, current, listFails, sentId, withPdf) => {
    const service = fakeService(undefined, listFails);
    const render = vi.fn(() => Promise.resolve(PDF));
    await emailInvoiceWithPdf({ service, target, current, render });
    expect(service.sendEmail).toHaveBeenCalledWith(sentId, withPdf ? btoa('%PDF-1.7 test') : undefined);
  });

  it('sends without the file when rendering fails, and says so on the console', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const service = fakeService();
    await emailInvoiceWithPdf({ service, target: anInvoice(), current: [], render: () => Promise.reject(new Error('no fonts')) });
    expect(service.sendEmail).toHaveBeenCalledWith('inv-1', undefined);
    expect(warn).toHaveBeenCalledWith('Invoice email: could not render the app PDF; server fallback used.', expect.any(Error));
    warn.mockRestore();
  });
});

it('encodes a file larger than one chunk exactly', async () => {
  const bytes = Uint8Array.from({ length: 100_000 }, (_, index) => (index * 7) % 256);
  expect(await blobToBase64(new Blob([bytes]))).toBe(Buffer.from(bytes).toString('base64'));
});
