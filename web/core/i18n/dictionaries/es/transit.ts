export const TRANSIT_ES = {};
