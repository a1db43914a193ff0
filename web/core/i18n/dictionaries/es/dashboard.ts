export const DASHBOARD_ES = {};
