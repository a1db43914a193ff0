import { Loader2 } from 'lucide-react';
import { useRowsInView } from '../../../../core/section/useRowsInView';
import type { TransitOverview } from '../api/TransitOverview';
import { TransitPanel } from './TransitPanel';

type TransitLocationContents = TransitOverview['locations'][number];

/** One location's products, drawn as they come into view: a big store's location holds thousands. */
function LocationContents({ location }: { location: TransitLocationContents }) {
  const inView = useRowsInView(location.items);
  return (
    <article aria-label={location.name} className="rounded-lg border border-slate-200 p-4">
      <h3 className="font-semibold text-slate-800">{location.name}</h3>
      <p className="text-xs text-slate-500">{location.items.length} product(s)</p>
      {location.items.length === 0 ? (
        <p className="mt-3 text-sm text-slate-500">No items are currently in transit at this location.</p>
      ) : (
        <table className="mt-3 w-full text-left text-sm">
          <thead className="text-xs uppercase text-slate-500">
            <tr>
              <th className="py-1">Product</th>
              <th className="py-1 text-right">In Transit</th>
            </tr>
          </thead>
          <tbody>
            {inView.rows.map((item) => (
              <tr key={item.product_id} className="border-t border-slate-100">
                <td className="py-2">
                  <span className="block font-medium">{item.product_name}</span>
                  <span className="block text-xs text-slate-500">{item.product_id}</span>
                </td>
                <td className="py-2 text-right">{item.in_transit_quantity}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {inView.end && <div ref={inView.end} aria-hidden="true" />}
    </article>
  );
}

export function TransitContentsPanel({ overview, loading }: { overview: TransitOverview; loading: boolean }) {
  return (
    <TransitPanel title="Transit Contents" hint="Products currently held in each transit location, with their in-transit quantities.">
      {loading ? (
        <Loader2 size={20} className="animate-spin text-slate-400" role="status" aria-label="Loading" />
      ) : overview.locations.length === 0 ? (
        <p className="text-sm text-slate-500">No transit locations to display.</p>
      ) : (
        <div className="grid gap-4 md:grid-cols-2">
          {overview.locations.map((location) => (
            <LocationContents key={location.location_id} location={location} />
          ))}
        </div>
      )}
    </TransitPanel>
  );
}
