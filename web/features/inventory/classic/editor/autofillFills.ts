import type { ClassicProduct } from '../api/ClassicProduct';
import type { CatalogRecord } from '../catalog/CatalogRecord';
import { collectCatalogImageUrls } from '../catalog/collectCatalogImageUrls';
import type { ClassicEditorForm } from './classicEditorForm';

/** The product of the shown page whose model serial is the text, ignoring blanks around it and case. */
export function pageProductWithModelSerial(products: ClassicProduct[], text: string): ClassicProduct | undefined {
  const wanted = text.trim().toLowerCase();
  return products.find((product) => (product.serial_number ?? '').trim().toLowerCase() === wanted);
}

/** Takes the product's details over the form's; quantity, colour, model serial and images stay. */
export function fillFromExistingProduct(form: ClassicEditorForm, product: ClassicProduct, serial: string) {
  const filled: ClassicEditorForm = {
    ...form,
    name: product.name ?? '',
    description: product.description ?? '',
    price: typeof product.price === 'number' ? product.price : null,
    category: product.category ?? '',
    supplier: product.supplier ?? '',
    taxable: product.taxable ?? true,
    salesDescription: product.sales_description ?? '',
    purchaseDescription: product.purchase_description ?? '',
    reorderPoint: form.reorderPoint === null || form.reorderPoint === 0 ? (product.reorder_point ?? 0) : form.reorderPoint,
  };
  return {
    form: filled,
    message: `Details filled from ${product.name} using model serial ${serial}. You can edit anything before saving.`,
  };
}

type FillableField = 'name' | 'description' | 'category' | 'salesDescription';

/** Fills only the blank fields from the record and takes its pictures; says when entries were kept. */
export function fillFromCatalog(form: ClassicEditorForm, record: CatalogRecord, label: string) {
  const sources: Array<[FillableField, string | undefined]> = [
    ['name', record.title || record.productName],
    ['description', record.longDescription],
    ['category', record.category],
    ['salesDescription', record.shortDescription],
  ];
  const filled = { ...form };
  let kept = false;
  for (const [field, value] of sources) {
    if (!value) continue;
    if (filled[field].trim()) kept = true;
    else filled[field] = value;
  }
  return {
    form: filled,
    catalogImages: collectCatalogImageUrls(record),
    message: `Details filled from ${label}. You can edit anything before saving.${kept ? ' Kept your existing entries.' : ''}`,
  };
}
