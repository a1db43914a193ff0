import type { WaiverRecord } from '../model/WaiverRecord';
import type { WaiverTemplate } from '../templates/WaiverTemplate';
import type { WaiverStoreInfo } from './WaiverStoreInfo';

/** What a document reads of a waiver: a stored one, a wizard's draft, or an empty record for a blank. */
export type WaiverDocumentData = Partial<
  Pick<WaiverRecord, 'number' | 'status' | 'createdAt' | 'signatureImage' | 'signerName' | 'signatureMethod' | 'signedAt'>
> &
  Pick<WaiverRecord, 'customerName' | 'invoiceNumber' | 'address' | 'customerPhone'> & { details?: Record<string, string> };

export interface WaiverDocumentInput {
  template: WaiverTemplate;
  data: WaiverDocumentData;
  store: WaiverStoreInfo;
  blank: boolean;
}

export const EMPTY_WAIVER_DATA: WaiverDocumentData = { customerName: '', invoiceNumber: '', address: '', customerPhone: '' };
