import { API_ENDPOINTS } from '../../../core/api/endpoints';

export const AUDITS_PATH = API_ENDPOINTS.audits.list;
export const STOCK_MOVEMENTS_PATH = API_ENDPOINTS.stockMovements.list;

type AuditAction = 'submitScan' | 'markMissing' | 'counts' | 'complete' | 'cancel';

export const auditPath = (countKey: string, action: AuditAction): string => API_ENDPOINTS.audits[action](encodeURIComponent(countKey));
