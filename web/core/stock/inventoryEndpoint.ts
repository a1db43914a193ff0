/** The endpoint id that stands for the current store's sellable stock in moves; never a location id. */
export const INVENTORY_ENDPOINT = 'INVENTORY';
