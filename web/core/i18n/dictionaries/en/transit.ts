export const TRANSIT_EN = {};
