export type WaiverStatus = 'Pending signature' | 'Signed' | 'Voided';
export type SignatureMethod = 'On screen' | 'Paper';

/** A waiver as every screen reads it; "empty" fields are empty texts, never missing. */
export interface WaiverRecord {
  id: string;
  number: string;
  templateId: string;
  language: 'en' | 'es';
  status: WaiverStatus;
  invoiceId: string | null;
  invoiceNumber: string;
  customerName: string;
  customerEmail: string;
  customerPhone: string;
  address: string;
  /** The template's fill-in values by field key. */
  details: Record<string, string>;
  signerName: string | null;
  signedAt: string | null;
  signatureMethod: SignatureMethod | null;
  /** A data URL; null for paper signatures and unsigned waivers. */
  signatureImage: string | null;
  voidReason: string | null;
  createdBy: string;
  rowVersion: number;
  createdAt: string;
  updatedAt: string;
}
