import type { CatalogRecord } from '../catalog/CatalogRecord';
import { CatalogImageGallery } from './CatalogImageGallery';
import { CatalogSpecsTable } from './CatalogSpecsTable';

export function CatalogCard({ record }: { record: CatalogRecord }) {
  const details = [
    ['Brand', record.brand],
    ['MPN', record.mpn],
    ['Category', record.category],
  ].filter(([, value]) => value);
  return (
    <div className="flex flex-col gap-4">
      <CatalogImageGallery record={record} />
      {record.brand && <p className="text-xs font-semibold uppercase tracking-wide text-accent-teal">{record.brand}</p>}
      <h2 className="text-lg font-semibold text-slate-900">{record.title}</h2>
      {details.length > 0 && (
        <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-1 text-sm">
          {details.map(([term, value]) => (
            <div key={term} className="contents">
              <dt className="text-slate-500">{term}</dt>
              <dd className="text-slate-800">{value}</dd>
            </div>
          ))}
        </dl>
      )}
      <hr className="border-slate-200" />
      <CatalogSpecsTable specs={record.specs} />
    </div>
  );
}
