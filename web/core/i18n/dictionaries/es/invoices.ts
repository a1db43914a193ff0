export const INVOICES_ES = {};
