export const WAIVERS_EN = {};
