export const REPRESENTATIVES_ES = {};
