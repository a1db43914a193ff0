import { useState } from 'react';
import type { CatalogRecord } from '../catalog/CatalogRecord';
import { ProductImage } from '../images/ProductImage';

const distinctImages = (record: CatalogRecord) => {
  const seen = new Set<string>();
  return [record.primaryImage, ...record.gallery].filter((image) => {
    if (!image?.full || seen.has(image.full)) return false;
    seen.add(image.full);
    return true;
  }) as NonNullable<CatalogRecord['primaryImage']>[];
};

export function CatalogImageGallery({ record }: { record: CatalogRecord }) {
  const images = distinctImages(record);
  const key = images.map((image) => image.full).join('\n');
  const [selection, setSelection] = useState({ key, index: 0 });
  // The selection goes back to the first picture whenever the pictures change.
  const selected = selection.key === key ? selection.index : 0;
  if (images.length === 0) {
    return (
      <div aria-label={`No image available for ${record.title}`} className="flex aspect-square items-center justify-center rounded-lg bg-slate-100 text-sm text-slate-500">
        No image available
      </div>
    );
  }
  const shown = images[selected];
  return (
    <div className="flex flex-col gap-3">
      <ProductImage src={shown.full} alt={record.title} className="aspect-square w-full rounded-lg bg-white object-contain" />
      {images.length > 1 && (
        <ul aria-label="Product images" className="flex flex-wrap gap-2">
          {images.map((image, index) => (
            <li key={image.full}>
              <button
                type="button"
                aria-pressed={index === selected}
                aria-label={`Show image ${index + 1} of ${images.length} for ${record.title}`}
                onClick={() => setSelection({ key, index })}
                className="h-16 w-16 overflow-hidden rounded border border-slate-200 aria-pressed:ring-2 aria-pressed:ring-accent-teal"
              >
                <ProductImage src={image.thumb ?? image.full} alt="" className="h-full w-full object-contain" />
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
