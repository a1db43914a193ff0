import { AlertTriangle, CircleDollarSign, Package, PackageX } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { countFormatter } from '../../../core/suite/countFormatter';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { ProductSummary } from '../model/ProductSummary';
import { MetricCard } from '../../../core/section/MetricCard';
import { MetricRow } from '../../../core/section/MetricRow';

export function InventoryMetrics({ summary }: { summary: ProductSummary }) {
  const { t } = useT('inventory');
  return (
    <MetricRow>
      <MetricCard
        icon={<Package size={18} aria-hidden="true" />}
        tone="green"
        label={t('metrics.totalUnits')}
        value={countFormatter.format(summary.totalUnits)}
        detail={t('metrics.acrossSkus', { count: summary.total })}
      />
      <MetricCard
        icon={<CircleDollarSign size={18} aria-hidden="true" />}
        tone="blue"
        label={t('metrics.inventoryValue')}
        value={usdFormatter.format(summary.totalValue)}
        detail={t('metrics.atSellingPrice')}
      />
      <MetricCard
        icon={<AlertTriangle size={18} aria-hidden="true" />}
        tone={summary.lowStock > 0 ? 'amber' : 'neutral'}
        label={t('metrics.lowStock')}
        value={countFormatter.format(summary.lowStock)}
        detail={summary.lowStock > 0 ? t('metrics.requiresAttention') : t('metrics.nothingLow')}
      />
      <MetricCard
        icon={<PackageX size={18} aria-hidden="true" />}
        tone={summary.outOfStock > 0 ? 'red' : 'neutral'}
        label={t('metrics.outOfStock')}
        value={countFormatter.format(summary.outOfStock)}
        detail={t('metrics.noAvailable')}
      />
    </MetricRow>
  );
}
