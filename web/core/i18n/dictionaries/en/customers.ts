export const CUSTOMERS_EN = {};
