import { useState, type FormEvent } from 'react';
import type { CatalogRecord } from '../catalog/CatalogRecord';
import { withoutAbsent } from '../catalog/catalogValues';
import { PRIMARY_BUTTON } from '../../../../core/classic/classicButtons';
import { SCANNER_INPUT, ScannerField } from './ScannerField';
import { useIcecatSession } from './useIcecatSession';

const FIELDS = ['gtin', 'brand', 'mpn', 'title', 'category', 'image', 'short', 'long'] as const;
type ManualField = (typeof FIELDS)[number];
type Values = Record<ManualField, string>;
const EMPTY = Object.fromEntries(FIELDS.map((field) => [field, ''])) as Values;

const optionalText = (text: string) => text.trim() || undefined;

/** The record as typed; optional fields only when filled, the picture URL taken as given. */
export function manualCatalogRecord(values: Values, gtin: string): CatalogRecord {
  const image = optionalText(values.image);
  const record: CatalogRecord = {
    gtin: gtin.trim(),
    brand: values.brand.trim(),
    title: values.title.trim(),
    gallery: [],
    specs: [],
    multimedia: [],
    source: 'manual',
    fetchedAt: new Date().toISOString(),
    mpn: optionalText(values.mpn),
    category: optionalText(values.category),
    shortDescription: optionalText(values.short),
    longDescription: optionalText(values.long),
    primaryImage: image ? { full: image } : undefined,
  };
  return withoutAbsent(record);
}

export function ManualCatalogForm() {
  const { lastGtin, setManualCatalog } = useIcecatSession();
  const [values, setValues] = useState<Values>(EMPTY);
  const [errors, setErrors] = useState<Partial<Record<ManualField, string>>>({});
  const scanned = lastGtin?.trim() ?? '';

  const field = (name: ManualField) => ({
    id: `manual-entry-${name}`,
    value: values[name],
    className: SCANNER_INPUT,
    onChange: (event: { target: { value: string } }) => {
      setValues((current) => ({ ...current, [name]: event.target.value }));
      setErrors((current) => ({ ...current, [name]: undefined }));
    },
  });

  const submit = (event: FormEvent) => {
    event.preventDefault();
    const gtin = scanned || values.gtin;
    const found = {
      brand: values.brand.trim() ? undefined : 'Brand is required.',
      title: values.title.trim() ? undefined : 'Title is required.',
      gtin: gtin.trim() ? undefined : 'GTIN is required.',
    };
    setErrors(found);
    if (Object.values(found).some(Boolean)) return;
    setManualCatalog(manualCatalogRecord(values, gtin));
  };

  return (
    <form noValidate onSubmit={submit} className="flex flex-col gap-3">
      <h2 className="text-lg font-semibold text-slate-900">Enter catalog details manually</h2>
      <p className="text-sm text-slate-600">
        {scanned
          ? `No Icecat match for GTIN ${scanned}. Enter the product details by hand to continue.`
          : 'No Icecat match was found. Enter the product details by hand to continue.'}
      </p>
      {!scanned && (
        <ScannerField id="manual-entry-gtin" label="GTIN" error={errors.gtin}>
          <input {...field('gtin')} placeholder="UPC/GTIN" />
        </ScannerField>
      )}
      <ScannerField id="manual-entry-brand" label="Brand" error={errors.brand}>
        <input {...field('brand')} placeholder="e.g. Northfield" />
      </ScannerField>
      <ScannerField id="manual-entry-mpn" label="MPN" optional>
        <input {...field('mpn')} placeholder="Manufacturer part number" />
      </ScannerField>
      <ScannerField id="manual-entry-title" label="Title" error={errors.title}>
        <input {...field('title')} placeholder="Product title" />
      </ScannerField>
      <ScannerField id="manual-entry-category" label="Category" optional>
        <input {...field('category')} placeholder="e.g. Laptops" />
      </ScannerField>
      <ScannerField id="manual-entry-image" label="Primary image URL" optional>
        <input {...field('image')} type="url" placeholder="https://…" />
      </ScannerField>
      <ScannerField id="manual-entry-short" label="Short description" optional>
        <input {...field('short')} placeholder="One-line summary" />
      </ScannerField>
      <ScannerField id="manual-entry-long" label="Long description" optional>
        <textarea {...field('long')} rows={4} className={`${SCANNER_INPUT} resize-y`} placeholder="Full product description" />
      </ScannerField>
      <div>
        <button type="submit" className={PRIMARY_BUTTON}>
          Use these details
        </button>
      </div>
    </form>
  );
}
