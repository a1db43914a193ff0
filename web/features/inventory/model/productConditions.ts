/** In the order of every condition picker. */
export const PRODUCT_CONDITIONS = ['NEW', 'OPEN_BOX', 'SCRATCH_DENT', 'USED', 'REFURBISHED'] as const;

export type ProductCondition = (typeof PRODUCT_CONDITIONS)[number];
