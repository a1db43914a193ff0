import { AlertTriangle, CalendarClock, CircleDollarSign, Wallet } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { usdWholeFormatter } from '../../../core/suite/usdWholeFormatter';
import type { InvoiceKpis } from '../rules/invoiceKpis';
import { MetricCard } from '../../../core/section/MetricCard';
import { MetricRow } from '../../../core/section/MetricRow';

export function InvoiceMetrics({ kpis, loading, onOverdue, onDueSoon }: { kpis: InvoiceKpis; loading: boolean; onOverdue: () => void; onDueSoon: () => void }) {
  const { t } = useT('invoices');
  const usd = (amount: number) => usdWholeFormatter.format(amount);
  // A clickable card says so under its detail and names itself with its figure.
  const opens = (label: string, value: string, onClick: () => void) => ({
    action: { label: t('metrics.aria', { label, value: loading ? t('metrics.loading') : value }), className: 'inv-metric-link', onClick },
    note: <small className="inv-metric-view">{t('metrics.view')}</small>,
  });
  return (
    <MetricRow>
      <MetricCard
        icon={<Wallet size={18} aria-hidden="true" />}
        tone="blue"
        label={t('metrics.outstanding')}
        value={usd(kpis.outstanding)}
        detail={t('metrics.openInvoices', { count: kpis.openCount })}
        loading={loading}
      />
      <MetricCard
        icon={<AlertTriangle size={18} aria-hidden="true" />}
        tone="red"
        label={t('metrics.overdue')}
        value={usd(kpis.overdue)}
        detail={kpis.overdueCount > 0 ? t('metrics.needFollowUp', { count: kpis.overdueCount }) : t('metrics.nothingOverdue')}
        loading={loading}
        {...opens(t('metrics.overdue'), usd(kpis.overdue), onOverdue)}
      />
      <MetricCard
        icon={<CircleDollarSign size={18} aria-hidden="true" />}
        tone="green"
        label={t('metrics.collected')}
        value={usd(kpis.collectedThisMonth)}
        detail={t('metrics.paymentsReceived')}
        loading={loading}
      />
      <MetricCard
        icon={<CalendarClock size={18} aria-hidden="true" />}
        tone="amber"
        label={t('metrics.dueIn7')}
        value={usd(kpis.dueThisWeek)}
        detail={`${t('metrics.invoiceCount', { count: kpis.dueThisWeekCount })} · ${t('metrics.draftsUnsent', { count: kpis.drafts })}`}
        loading={loading}
        {...opens(t('metrics.dueIn7'), usd(kpis.dueThisWeek), onDueSoon)}
      />
    </MetricRow>
  );
}
