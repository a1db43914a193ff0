import { Boxes, ChartLine, DollarSign, TriangleAlert } from 'lucide-react';
import type { ReactNode } from 'react';
import { MetricCard } from '../../../core/section/MetricCard';
import { MetricRow } from '../../../core/section/MetricRow';
import type { MetricTone } from '../../../core/section/MetricTone';
import type { KpiCard, KpiCardId, KpiTone } from '../insights/KpiCard';

const ICONS: Readonly<Record<KpiCardId, ReactNode>> = {
  revenue: <DollarSign size={18} aria-hidden="true" />,
  forecast: <ChartLine size={18} aria-hidden="true" />,
  'sell-through': <Boxes size={18} aria-hidden="true" />,
  risk: <TriangleAlert size={18} aria-hidden="true" />,
};

const TONES: Readonly<Record<KpiTone, MetricTone>> = { positive: 'green', attention: 'amber', neutral: 'blue' };

export function KpiCards({ cards }: { cards: KpiCard[] }) {
  return (
    <MetricRow className="stats-kpis">
      {cards.map((card) => (
        <MetricCard
          key={card.id}
          icon={ICONS[card.id]}
          tone={TONES[card.tone]}
          label={card.label}
          hint={card.hint}
          value={card.value}
          detail=""
          named
          labelClassName="metric-label"
          valueClassName="metric-value"
          detailClassName="stats-kpi-spacer"
          note={
            <p className={`stats-kpi-change stats-kpi-change--${card.tone}`}>
              <strong>{card.change}</strong> {card.context}
            </p>
          }
        />
      ))}
    </MetricRow>
  );
}
