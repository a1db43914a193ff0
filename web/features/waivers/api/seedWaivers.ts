import type { Invoice } from '../../invoices/index';
import type { WaiverRecord } from '../model/WaiverRecord';
import { scriptSignatureImage } from './scriptSignatureImage';
import { WAIVER_SEED_ROWS } from './waiverSeedRows';
import { waiverSeedTimestamp } from './waiverSeedTimestamp';

const FIRST_SEED_NUMBER = 21;

/** The demo waivers of a store: one per recent issued invoice, newest first, at most five. */
export function seedWaivers(invoices: readonly Invoice[], actor: string, now: Date = new Date()): WaiverRecord[] {
  const issued = invoices
    .filter((invoice) => invoice.status !== 'Draft' && invoice.status !== 'Cancelled')
    .sort((a, b) => (a.invoiceDate < b.invoiceDate ? 1 : a.invoiceDate > b.invoiceDate ? -1 : 0));
  return WAIVER_SEED_ROWS.slice(0, issued.length).map((row, index) => {
    const invoice = issued[index];
    const createdAt = waiverSeedTimestamp(now, row.daysAgo, 9, 10);
    const signed = row.status === 'Signed';
    const signedAt = signed ? waiverSeedTimestamp(now, row.daysAgo, 11, 10) : null;
    return {
      id: `wvr-seed-${index + 1}-${invoice.id}`,
      number: `WVR-${createdAt.slice(0, 4)}-${String(FIRST_SEED_NUMBER + index).padStart(4, '0')}`,
      templateId: row.templateId,
      language: row.language,
      status: row.status,
      invoiceId: invoice.id,
      invoiceNumber: invoice.number,
      customerName: invoice.customerName,
      customerEmail: invoice.customerEmail,
      customerPhone: invoice.customerPhone,
      address: invoice.customerAddress,
      details: row.details(invoice.lines[0]?.productName ?? ''),
      signerName: signed ? invoice.customerName : null,
      signedAt,
      signatureMethod: signed ? row.method : null,
      signatureImage: signed && row.method === 'On screen' ? scriptSignatureImage(invoice.customerName) : null,
      voidReason: row.status === 'Voided' ? 'Customer brought replacement parts; work not performed.' : null,
      createdBy: actor,
      rowVersion: row.status === 'Pending signature' ? 1 : 2,
      createdAt,
      updatedAt: signedAt ?? createdAt,
    };
  });
}
