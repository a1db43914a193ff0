import type { ReactNode } from 'react';
import { MetricCard } from '../../../core/section/MetricCard';
import type { MetricTone } from '../../../core/section/MetricTone';

export interface AccountingMetricProps {
  icon: ReactNode;
  tone: MetricTone;
  label: string;
  hint?: string;
  value: string;
  detail: string;
  loading: boolean;
}

export function AccountingMetric(props: AccountingMetricProps) {
  return <MetricCard {...props} named labelClassName="acc-metric-label" />;
}
