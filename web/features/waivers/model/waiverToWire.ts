import type { NewWaiverInput } from './NewWaiverInput';
import type { WaiverSignatureInput } from './WaiverSignatureInput';

const trimmedOrNull = (text: string) => text.trim() || null;
const withVersion = (rowVersion: number | undefined) => (rowVersion === undefined ? {} : { row_version: rowVersion });

/** The JSON bodies of create, sign and void; the version travels only when the caller gives one. */
export const waiverToWire = {
  create: (input: NewWaiverInput) => ({
    template_id: input.templateId,
    language: input.language ?? 'en',
    invoice_id: input.invoiceId,
    snapshot_invoice_number: trimmedOrNull(input.invoiceNumber),
    snapshot_customer_name: input.customerName.trim(),
    snapshot_customer_email: trimmedOrNull(input.customerEmail),
    snapshot_customer_phone: trimmedOrNull(input.customerPhone),
    snapshot_address: trimmedOrNull(input.address),
    details: input.details,
  }),
  sign: (input: WaiverSignatureInput, rowVersion?: number) => ({
    signer_name: input.signerName.trim(),
    signature_method: input.method === 'On screen' ? 'on_screen' : 'paper',
    signature_image: input.method === 'On screen' ? input.signatureImage : null,
    ...withVersion(rowVersion),
  }),
  void: (reason: string, rowVersion?: number) => ({ reason: reason.trim(), ...withVersion(rowVersion) }),
};
