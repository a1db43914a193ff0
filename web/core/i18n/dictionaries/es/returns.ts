export const RETURNS_ES = {};
