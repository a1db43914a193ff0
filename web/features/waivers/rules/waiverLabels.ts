import type { SignatureMethod, WaiverStatus } from '../model/WaiverRecord';
import type { WaiverTab } from './WaiverFilters';
import { waiverText } from './waiverText';

const STATUS_KEY: Readonly<Record<WaiverStatus, string>> = {
  'Pending signature': 'status.pendingSignature',
  Signed: 'status.signed',
  Voided: 'status.voided',
};

export const waiverStatusLabel = (status: WaiverStatus): string => waiverText(STATUS_KEY[status]);

export const waiverTabLabel = (tab: WaiverTab): string => (tab === 'All' ? waiverText('tabs.all') : waiverStatusLabel(tab));

export const signatureMethodLabel = (method: SignatureMethod | null): string => waiverText(method === 'Paper' ? 'method.paper' : 'method.onScreen');
