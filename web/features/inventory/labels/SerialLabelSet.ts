/** One print job of serial labels, as the store's print history keeps it. */
export interface SerialLabelSet {
  sku: string;
  /** Trimmed; empty when the product has none. */
  modelSerial: string;
  serialNumbers: string[];
  /** The product's barcode, else its SKU; the labels themselves encode the serials. */
  barcode: string;
  productName: string;
  savedAt: string;
}
