export const ACCOUNTING_ES = {};
