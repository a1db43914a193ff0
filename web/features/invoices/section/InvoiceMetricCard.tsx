import type { ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';

export interface InvoiceMetricCardProps {
  icon: ReactNode;
  tone: 'blue' | 'red' | 'green' | 'amber';
  label: string;
  value: string;
  detail: string;
  loading: boolean;
  onClick?: () => void;
}

export function InvoiceMetricCard({ icon, tone, label, value, detail, loading, onClick }: InvoiceMetricCardProps) {
  const { t } = useT('invoices');
  const shown = loading ? '—' : value;
  const body = (
    <>
      <div className={`metric-icon metric-icon--${tone}`}>{icon}</div>
      <div>
        <span>{label}</span>
        <strong>{shown}</strong>
        <small>{detail}</small>
        {onClick && <small className="inv-metric-view">{t('metrics.view')}</small>}
      </div>
    </>
  );
  if (!onClick) return <article className="metric">{body}</article>;
  return (
    <button type="button" className="metric inv-metric-link" aria-label={t('metrics.aria', { label, value: loading ? t('metrics.loading') : value })} onClick={onClick}>
      {body}
    </button>
  );
}
