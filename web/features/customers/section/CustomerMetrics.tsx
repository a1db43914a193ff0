import { FileText, MapPin, UserCheck, Users } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { MetricCard } from '../../../core/section/MetricCard';
import { MetricRow } from '../../../core/section/MetricRow';
import type { CustomerSummary } from './customersQueryModel';

interface Props {
  summary: CustomerSummary;
  loading: boolean;
  failed: boolean;
  /** The invoice counts are not known yet: their card waits. */
  counting: boolean;
  onShowActive: () => void;
  onShowCity: (city: string) => void;
}

export function CustomerMetrics({ summary, loading, failed, counting, onShowActive, onShowCity }: Props) {
  const { t, locale } = useT('customers');
  const perCustomer = new Intl.NumberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(summary.total ? summary.invoices / summary.total : 0);
  const pending = loading || failed;
  // Until the directory is there, every card shows a dash and why, and none applies a filter.
  const shown = (detail: string) => ({ loading: pending, detail: loading ? t('metrics.loading') : failed ? t('metrics.notAvailable') : detail });
  const opens = (label: string, value: string, onClick?: () => void) =>
    onClick && !pending
      ? { action: { label: t('metrics.aria', { label, value }), className: 'cus-metric-link', onClick }, note: <em className="cus-metric-view">{t('metrics.view')}</em> }
      : {};
  const top = summary.topCity;
  return (
    <MetricRow>
      <MetricCard icon={<Users size={20} />} tone="green" label={t('metrics.total')} value={String(summary.total)} {...shown(t('metrics.inDirectory'))} />
      <MetricCard
        icon={<UserCheck size={20} />}
        tone="blue"
        label={t('metrics.active')}
        value={String(summary.active)}
        {...shown(t('metrics.inactiveCount', { count: summary.inactive }))}
        {...opens(t('metrics.active'), String(summary.active), onShowActive)}
      />
      <MetricCard
        icon={<FileText size={20} />}
        tone="amber"
        label={t('metrics.totalInvoices')}
        value={String(summary.invoices)}
        {...shown(t('metrics.perCustomer', { value: perCustomer }))}
        {...(counting && !pending ? { loading: true, detail: t('metrics.loading') } : {})}
      />
      <MetricCard
        icon={<MapPin size={20} />}
        tone="neutral"
        label={t('metrics.topCity')}
        value={top?.city ?? '—'}
        {...shown(t('metrics.customerCount', { count: top?.count ?? 0 }))}
        {...opens(t('metrics.topCity'), top?.city ?? '—', top ? () => onShowCity(top.city) : undefined)}
      />
    </MetricRow>
  );
}
