export const AUDIT_EN = {};
