import { Boxes, CircleDollarSign, FileText, Receipt } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { MetricCard } from '../../../core/section/MetricCard';
import { MetricRow } from '../../../core/section/MetricRow';
import { countFormatter } from '../../../core/suite/countFormatter';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { DashboardFigures } from './dashboardFigures';

interface Props {
  figures: DashboardFigures;
  ready: boolean;
  busy: boolean;
}

const CLASSES = { labelClassName: 'metric-label', valueClassName: 'metric-value' };

export function DashboardMetrics({ figures, ready, busy }: Props) {
  const { t } = useT('dashboard');
  const { totals, month, openInvoices, overdue } = figures;
  const note = (bad = false) => `metric-note${bad ? ' negative' : ''}`;
  return (
    <MetricRow busy={busy}>
      <MetricCard
        {...CLASSES}
        icon={<Boxes size={18} aria-hidden="true" />}
        tone="green"
        label={t('metrics.totalUnits')}
        value={countFormatter.format(totals.totalUnits)}
        loading={!ready}
        detail={ready ? t('metrics.activeSkus', { count: totals.activeSkus }) : '—'}
        detailClassName={note()}
      />
      <MetricCard
        {...CLASSES}
        icon={<CircleDollarSign size={18} aria-hidden="true" />}
        tone="blue"
        label={t('metrics.revenueThisMonth')}
        value={usdFormatter.format(month.revenue)}
        loading={!ready}
        detail={ready ? t('metrics.invoicesThisMonth', { count: month.invoices }) : '—'}
        detailClassName={note()}
      />
      <MetricCard
        {...CLASSES}
        icon={<Receipt size={18} aria-hidden="true" />}
        tone="blue"
        label={t('metrics.inventoryValue')}
        value={usdFormatter.format(totals.value)}
        loading={!ready}
        detail={t('metrics.atSellingPrice')}
        detailClassName={note()}
      />
      <MetricCard
        {...CLASSES}
        icon={<FileText size={18} aria-hidden="true" />}
        tone="blue"
        label={t('metrics.openInvoices')}
        value={countFormatter.format(openInvoices)}
        loading={!ready}
        detail={!ready ? '—' : overdue === 0 ? t('metrics.noneOverdue') : t('metrics.overdue', { count: overdue })}
        detailClassName={note(ready && overdue > 0)}
      />
    </MetricRow>
  );
}
