import { FileText, MapPin, UserCheck, Users } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { CustomerSummary } from './customersQueryModel';
import { CustomerMetricCard } from './CustomerMetricCard';

interface Props {
  summary: CustomerSummary;
  loading: boolean;
  failed: boolean;
  onShowActive: () => void;
  onShowCity: (city: string) => void;
}

export function CustomerMetrics({ summary, loading, failed, onShowActive, onShowCity }: Props) {
  const { t, locale } = useT('customers');
  const perCustomer = new Intl.NumberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(summary.total ? summary.invoices / summary.total : 0);
  const state = { loading, failed };
  const top = summary.topCity;
  return (
    <div className="metrics">
      <CustomerMetricCard icon={<Users size={20} />} tone="green" label={t('metrics.total')} value={String(summary.total)} detail={t('metrics.inDirectory')} {...state} />
      <CustomerMetricCard
        icon={<UserCheck size={20} />}
        tone="blue"
        label={t('metrics.active')}
        value={String(summary.active)}
        detail={t('metrics.inactiveCount', { count: summary.inactive })}
        onClick={onShowActive}
        {...state}
      />
      <CustomerMetricCard
        icon={<FileText size={20} />}
        tone="amber"
        label={t('metrics.totalInvoices')}
        value={String(summary.invoices)}
        detail={t('metrics.perCustomer', { value: perCustomer })}
        {...state}
      />
      <CustomerMetricCard
        icon={<MapPin size={20} />}
        tone="neutral"
        label={t('metrics.topCity')}
        value={top?.city ?? '—'}
        detail={t('metrics.customerCount', { count: top?.count ?? 0 })}
        onClick={top ? () => onShowCity(top.city) : undefined}
        {...state}
      />
    </div>
  );
}
