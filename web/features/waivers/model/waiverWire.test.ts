// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { aWaiverWire } from '../testing/aWaiverWire';
import { waiverToWire } from './waiverToWire';
import { waiverFromWire } from './waiverFromWire';
import type { WaiverRecord } from './WaiverRecord';
import type { WaiverWire } from './WaiverWire';

describe('waiverFromWire', () => {
  it.each<{ title: string; wire: Partial<WaiverWire>; read: Partial<WaiverRecord> }>([
    {
      title: 'a pending waiver, zoneless times read as UTC, empty snapshots as empty texts',
      wire: {},
      read: { status: 'Pending signature', language: 'en', invoiceNumber: '', customerEmail: '', address: '', createdAt: '2026-03-05T10:00:00Z', createdBy: 'Sam Staff' },
    },
    { title: 'language "fr" reads as English', wire: { language: 'fr' }, read: { language: 'en' } },
    { title: 'no language reads as English', wire: { language: undefined }, read: { language: 'en' } },
    { title: 'Spanish stays Spanish', wire: { language: 'es' }, read: { language: 'es' } },
    { title: 'a missing address reads as empty', wire: { snapshot_address: undefined, details: null, created_by_name: null }, read: { address: '', details: {}, createdBy: '' } },
    {
      title: 'signed on screen',
      wire: { status: 'signed', signer_name: 'Ana', signed_at: '2026-03-05 11:00:00', signature_method: 'on_screen', signature_image: 'data:image/png;base64,AA', row_version: 2 },
      read: { status: 'Signed', signerName: 'Ana', signedAt: '2026-03-05T11:00:00Z', signatureMethod: 'On screen', signatureImage: 'data:image/png;base64,AA', rowVersion: 2 },
    },
    { title: 'signed on paper', wire: { status: 'signed', signature_method: 'paper' }, read: { signatureMethod: 'Paper' } },
    { title: 'an unknown method', wire: { status: 'signed', signature_method: 'fax' }, read: { signatureMethod: null } },
    { title: 'voided with its reason', wire: { status: 'voided', void_reason: 'Wrong customer' }, read: { status: 'Voided', voidReason: 'Wrong customer' } },
    { title: 'a linked invoice', wire: { invoice_id: 'inv-9', snapshot_invoice_number: 'INV-2026-0009' }, read: { invoiceId: 'inv-9', invoiceNumber: 'INV-2026-0009' } },
  ])('$title', ({ wire, read }) => {
    expect(waiverFromWire(aWaiverWire(wire))).toMatchObject(read);
  });
});

describe('waiverToWire', () => {
  const input = {
    templateId: 'declined-service',
    invoiceId: null,
    invoiceNumber: '  ',
    customerName: '  Ana Ruiz ',
    customerEmail: ' ana@example.com ',
    customerPhone: '',
    address: ' 1 Main St ',
    details: { recommendation: ' Rotate ', reason: '' },
  };

  it('trims the snapshot, sends empty ones as null, keeps details as typed and defaults the language', () => {
    expect(waiverToWire.create(input)).toEqual({
      template_id: 'declined-service',
      language: 'en',
      invoice_id: null,
      snapshot_invoice_number: null,
      snapshot_customer_name: 'Ana Ruiz',
      snapshot_customer_email: 'ana@example.com',
      snapshot_customer_phone: null,
      snapshot_address: '1 Main St',
      details: { recommendation: ' Rotate ', reason: '' },
    });
    expect(waiverToWire.create({ ...input, language: 'es' }).language).toBe('es');
  });

  it.each([
    { title: 'on screen with its image and version', body: waiverToWire.sign({ signerName: ' Ana ', method: 'On screen', signatureImage: 'data:x' }, 3), sent: { signer_name: 'Ana', signature_method: 'on_screen', signature_image: 'data:x', row_version: 3 } },
    { title: 'paper sends no image even when given one', body: waiverToWire.sign({ signerName: 'Ana', method: 'Paper', signatureImage: 'data:x' }), sent: { signer_name: 'Ana', signature_method: 'paper', signature_image: null } },
    { title: 'a void with its version', body: waiverToWire.void(' Wrong customer ', 0), sent: { reason: 'Wrong customer', row_version: 0 } },
    { title: 'a void without a version sends none', body: waiverToWire.void('x'), sent: { reason: 'x' } },
  ])('$title', ({ body, sent }) => {
    expect(body).toEqual(sent);
  });
});
