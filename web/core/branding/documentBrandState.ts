import type { DocumentBrand } from './DocumentBrand';

// One brand for the whole page; the business context is its only writer.
let current: DocumentBrand | undefined;

export function setDocumentBrand(brand: DocumentBrand | undefined): void {
  current = brand;
}

export function getDocumentBrand(): DocumentBrand | undefined {
  return current;
}
