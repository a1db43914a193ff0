/** CODE128 barcodes, fetched on first use. */
export const loadBarcode = () => import('jsbarcode').then((module) => module.default);
