import type { SignatureMethod } from './WaiverRecord';

export interface WaiverSignatureInput {
  signerName: string;
  method: SignatureMethod;
  /** A data URL; required on screen, ignored on paper. */
  signatureImage: string | null;
}
