/** The endpoint id that stands for the store's sellable stock in moves. */
export const INVENTORY_ENDPOINT = 'INVENTORY';
