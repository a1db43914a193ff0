export const INVOICES_EN = {};
