export const STATISTICS_EN = {};
