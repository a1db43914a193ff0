import { Store, Wrench } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { useTransit } from '../provider/useTransit';

export function TransitEndpointChip({ endpoint }: { endpoint: string }) {
  const { t } = useT('transit');
  const { endpointLabel, location } = useTransit();
  if (endpoint === INVENTORY_ENDPOINT)
    return (
      <span className="transit-endpoint transit-endpoint--inventory">
        <Store size={13} aria-hidden="true" />
        {t('inventory')}
      </span>
    );
  return (
    <span className="transit-endpoint">
      <Wrench size={13} aria-hidden="true" />
      {endpointLabel(endpoint)}
      {location(endpoint)?.is_builtin && <em>{t('builtIn')}</em>}
    </span>
  );
}
