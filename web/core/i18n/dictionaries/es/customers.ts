export const CUSTOMERS_ES = {};
