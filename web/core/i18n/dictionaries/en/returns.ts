export const RETURNS_EN = {};
