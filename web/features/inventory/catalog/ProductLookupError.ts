export type ProductLookupErrorCode = 'INVALID' | 'UNAVAILABLE';

/** INVALID: the service refused the barcode; UNAVAILABLE: the catalogue did not answer usefully. */
export class ProductLookupError extends Error {
  constructor(
    public readonly code: ProductLookupErrorCode,
    message: string,
  ) {
    super(message);
    this.name = 'ProductLookupError';
  }
}
