import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';
import type { SignatureMethod, WaiverRecord, WaiverStatus } from './WaiverRecord';
import { waiverLanguageOf } from './waiverLanguageOf';
import type { WaiverWire } from './WaiverWire';

const STATUS_BY_WIRE: Readonly<Record<string, WaiverStatus>> = { pending: 'Pending signature', signed: 'Signed', voided: 'Voided' };
const METHOD_BY_WIRE: Readonly<Record<string, SignatureMethod>> = { on_screen: 'On screen', paper: 'Paper' };

const textOrEmpty = (value: string | null | undefined) => value ?? '';
const timestamp = (value: string | null | undefined) => (value == null ? null : String(normalizeUtcTimestamp(value)));

/**
 * The service's waiver as the screens read it. A status outside the three has no display status; such a
 * record shows as pending, the one state that offers no change without the server's consent.
 */
export function waiverFromWire(wire: WaiverWire): WaiverRecord {
  return {
    id: wire.id,
    number: wire.waiver_number,
    templateId: wire.template_id,
    language: waiverLanguageOf(wire.language),
    status: Object.hasOwn(STATUS_BY_WIRE, wire.status) ? STATUS_BY_WIRE[wire.status] : 'Pending signature',
    invoiceId: wire.invoice_id ?? null,
    invoiceNumber: textOrEmpty(wire.snapshot_invoice_number),
    customerName: wire.snapshot_customer_name,
    customerEmail: textOrEmpty(wire.snapshot_customer_email),
    customerPhone: textOrEmpty(wire.snapshot_customer_phone),
    address: textOrEmpty(wire.snapshot_address),
    details: wire.details ?? {},
    signerName: wire.signer_name ?? null,
    signedAt: timestamp(wire.signed_at),
    signatureMethod: wire.signature_method && Object.hasOwn(METHOD_BY_WIRE, wire.signature_method) ? METHOD_BY_WIRE[wire.signature_method] : null,
    signatureImage: wire.signature_image ?? null,
    voidReason: wire.void_reason ?? null,
    createdBy: textOrEmpty(wire.created_by_name),
    rowVersion: wire.row_version,
    createdAt: String(normalizeUtcTimestamp(wire.created_at)),
    updatedAt: String(normalizeUtcTimestamp(wire.updated_at)),
  };
}
