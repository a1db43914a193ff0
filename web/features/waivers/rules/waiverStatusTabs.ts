import type { WaiverTab } from './WaiverFilters';

export const WAIVER_STATUS_TABS: readonly WaiverTab[] = ['All', 'Pending signature', 'Signed', 'Voided'];
