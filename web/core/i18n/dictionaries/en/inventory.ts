export const INVENTORY_EN = {};
