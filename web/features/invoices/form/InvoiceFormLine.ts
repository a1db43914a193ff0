/** One row of the invoice form's item table. */
export interface InvoiceFormLine {
  id: number;
  /** Empty for a custom row, or before a product is chosen. */
  sku: string;
  /** Only on rows taken from a draft's inventory lines. */
  productId?: string;
  custom?: true;
  /** The product's name, or the custom row's description. */
  productName: string;
  serialNumber: string;
  quantity: number;
  unitPrice: number;
  /** The product's stock at the store when the row was filled; absent for custom rows. */
  available?: number;
}

export const OPENING_LINE: InvoiceFormLine = { id: 1, sku: '', productName: '', serialNumber: '', quantity: 1, unitPrice: 0 };

export function isFilledLine(line: InvoiceFormLine): boolean {
  return Boolean(line.custom) || line.sku.trim() !== '' || line.productName.trim() !== '';
}
