export const STATISTICS_ES = {};
