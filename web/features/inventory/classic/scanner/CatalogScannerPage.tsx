import { CatalogPreview } from './CatalogPreview';
import { IcecatSessionProvider } from './IcecatSessionProvider';
import { ScanHeader } from './ScanHeader';
import { SessionQueue } from './SessionQueue';
import { WarehouseConditionForm } from './WarehouseConditionForm';

/** Receiving goods unit by unit against the catalogue; the queue lives only for this visit. */
export function CatalogScannerPage() {
  return (
    <IcecatSessionProvider>
      <div className="flex flex-col gap-6">
        <header>
          <h1 className="text-2xl font-bold text-primary-darkest">Catalog Scanner</h1>
          <p className="text-sm text-slate-600">Scan a barcode to pull manufacturer catalog data and record the warehouse condition of the unit in hand.</p>
        </header>
        <ScanHeader />
        <div className="grid gap-6 lg:grid-cols-2">
          <CatalogPreview />
          <WarehouseConditionForm />
        </div>
        <SessionQueue />
      </div>
    </IcecatSessionProvider>
  );
}
