export const REPRESENTATIVES_EN = {};
