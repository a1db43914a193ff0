/** Texts of the product detail drawer, serial labels and the product sheet (namespace inventory). */
export const INVENTORY_DETAIL_ES = {};
