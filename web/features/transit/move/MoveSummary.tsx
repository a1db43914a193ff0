import { ArrowRight } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { TransitEndpointChip } from '../components/TransitEndpointChip';
import type { TransitMoveKind } from '../model/transitMoveKind';

export interface MoveSummaryProps {
  kind: TransitMoveKind;
  source: string;
  destination: string;
  /** Sellable units at the store before the move. */
  storeUnits: number;
  quantity: number;
  storeName?: string;
}

/** What the move does to sellable stock, under the route. */
export function MoveSummary({ kind, source, destination, storeUnits, quantity, storeName }: MoveSummaryProps) {
  const { t } = useT('transit');
  const effect = () => {
    if (kind === 'between') return t('move.unchanged');
    const count = kind === 'to-transit' ? Math.max(0, storeUnits - quantity) : storeUnits + quantity;
    const key = kind === 'to-transit' ? 'drops' : 'rises';
    return storeName ? t(`move.${key}At`, { store: storeName, count }) : t(`move.${key}`, { count });
  };
  return (
    <div className="transit-summary">
      <TransitEndpointChip endpoint={source} />
      <ArrowRight size={14} aria-hidden="true" />
      <TransitEndpointChip endpoint={destination} />
      <span>{effect()}</span>
    </div>
  );
}
