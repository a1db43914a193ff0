export const AUDIT_ES = {};
