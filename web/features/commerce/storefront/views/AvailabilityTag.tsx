import type { Availability } from '../../model/catalog';
import { useStorefront } from '../app/StorefrontContext';
import { availabilityLabel, stockNote } from '../model/stockWording';

const TONE: Readonly<Record<Availability, string>> = { in_stock: 'ok', low_stock: 'warn', out_of_stock: 'off' };

export function AvailabilityTag({ availability, stockCount }: { availability: Availability; stockCount: number | null }) {
  const { stockRules } = useStorefront();
  const note = stockNote(stockCount, availability, stockRules);
  return (
    <span className={`sf-availability sf-availability-${TONE[availability]}`}>
      <span className="sf-availability-dot" aria-hidden="true" />
      {availabilityLabel(availability, stockRules)}
      {note && (
        <>
          <span className="sf-availability-separator" aria-hidden="true" />
          <span className="sf-availability-note">{note}</span>
        </>
      )}
    </span>
  );
}
