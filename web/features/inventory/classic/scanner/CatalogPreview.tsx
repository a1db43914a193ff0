import { useState } from 'react';
import { IcecatNotFoundError } from '../catalog/icecatErrors';
import { CatalogCard } from './CatalogCard';
import { LookupErrorPanel } from './LookupErrorPanel';
import { ManualCatalogForm } from './ManualCatalogForm';
import { useIcecatSession } from './useIcecatSession';

function Preview() {
  const { isLookingUp, activeError, activeCatalog } = useIcecatSession();
  // "Enter manually" holds for the lookup it was chosen after; the next lookup forgets it.
  const [manual, setManual] = useState(false);
  if (isLookingUp && manual) setManual(false);
  if (isLookingUp) {
    return (
      <div className="flex animate-pulse flex-col gap-3">
        <span role="status" className="sr-only">
          Loading catalog data…
        </span>
        <div className="aspect-square rounded-lg bg-slate-200" />
        <div className="h-4 w-1/3 rounded bg-slate-200" />
        <div className="h-6 w-2/3 rounded bg-slate-200" />
      </div>
    );
  }
  if (activeError) {
    if (activeError instanceof IcecatNotFoundError || manual) return <ManualCatalogForm />;
    return <LookupErrorPanel error={activeError} onEnterManually={() => setManual(true)} />;
  }
  if (activeCatalog) return <CatalogCard record={activeCatalog} />;
  return <p className="py-12 text-center text-slate-500">Scan a GTIN to begin</p>;
}

export function CatalogPreview() {
  return (
    <section aria-label="Catalog preview" className="rounded-xl border border-slate-200 bg-white p-5 shadow-sm">
      <Preview />
    </section>
  );
}
