export const ACCOUNTING_EN = {};
