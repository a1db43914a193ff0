export const INVENTORY_ES = {};
