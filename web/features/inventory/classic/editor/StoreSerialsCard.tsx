import { Printer } from 'lucide-react';
import type { ClassicProduct } from '../api/ClassicProduct';
import { SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { EditorCard } from './EditorField';

export function StoreSerialsCard({ product, onPrint }: { product: ClassicProduct; onPrint: () => void }) {
  const serials = product.store_serial_numbers;
  return (
    <EditorCard title="Generated Store Serials">
      <div className="flex flex-wrap items-center justify-between gap-3">
        <p className="text-sm text-slate-600">{`${serials.length} active unit serials for this product.`}</p>
        <button type="button" className={SECONDARY_BUTTON} onClick={onPrint}>
          <Printer size={16} aria-hidden="true" />
          Print Serials
        </button>
      </div>
      <ul className="grid gap-2 sm:grid-cols-2 lg:grid-cols-3">
        {serials.map((serial) => (
          <li key={serial} className="rounded-lg border border-slate-200 bg-slate-50 px-3 py-2">
            <p className="text-xs text-slate-500">Store Serial</p>
            <p className="font-mono text-sm text-slate-800">{serial}</p>
          </li>
        ))}
      </ul>
    </EditorCard>
  );
}
