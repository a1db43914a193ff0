export const AUDITS_PATH = '/api/v1/audits';
export const STOCK_MOVEMENTS_PATH = '/api/v1/stock-movements';

export const auditPath = (countKey: string, action: string): string => `${AUDITS_PATH}/${encodeURIComponent(countKey)}/${action}`;
