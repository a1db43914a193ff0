// What other domains may use of waivers; everything else stays inside.

// Waivers of an invoice
export type { WaiverRecord } from './model/WaiverRecord';
export { useWaiverList } from './list/useWaiverList';
export { waiversForInvoice } from './rules/waiversForInvoice';
export { waiverStatusLabel } from './rules/waiverLabels';

// Document kit
export { getWaiverTemplate } from './templates/getWaiverTemplate';
