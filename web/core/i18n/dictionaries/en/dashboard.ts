export const DASHBOARD_EN = {};
