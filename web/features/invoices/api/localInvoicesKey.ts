/** Where the local invoices service keeps a store's invoices. */
export const localInvoicesKey = (storeId: string) => `qmh_invoices_v2_${storeId}`;
