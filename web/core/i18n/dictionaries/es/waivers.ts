export const WAIVERS_ES = {};
