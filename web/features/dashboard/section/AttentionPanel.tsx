import { AlertTriangle, Clock, PackageX, Truck } from 'lucide-react';
import type { ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';
import { countFormatter } from '../../../core/suite/countFormatter';
import type { OnNavigate } from '../../../core/suite/SectionIntent';
import { AttentionRow, type AttentionTone } from './AttentionRow';
import type { DashboardFigures } from './dashboardFigures';

interface Props {
  figures: DashboardFigures;
  ready: boolean;
  onNavigate: OnNavigate;
}

/** The four lists that may need the user, each opening its section filtered to it. */
export function AttentionPanel({ figures, ready, onNavigate }: Props) {
  const { t } = useT('dashboard');
  const rows: Array<{ key: string; icon: ReactNode; tone: AttentionTone; count: number; open: () => void }> = [
    {
      key: 'lowStock',
      icon: <AlertTriangle size={17} aria-hidden="true" />,
      tone: 'amber',
      count: figures.totals.lowStock,
      open: () => onNavigate('inventory', { section: 'inventory', action: 'filter-stock', status: 'Low stock' }),
    },
    {
      key: 'overdue',
      icon: <Clock size={17} aria-hidden="true" />,
      tone: 'red',
      count: figures.overdue,
      open: () => onNavigate('invoices', { section: 'invoices', action: 'filter-overdue' }),
    },
    {
      key: 'outOfStock',
      icon: <PackageX size={17} aria-hidden="true" />,
      tone: 'red',
      count: figures.totals.outOfStock,
      open: () => onNavigate('inventory', { section: 'inventory', action: 'filter-stock', status: 'Out of stock' }),
    },
    {
      key: 'inTransit',
      icon: <Truck size={17} aria-hidden="true" />,
      tone: 'blue',
      count: figures.inTransit,
      open: () => onNavigate('transit', { section: 'transit', action: 'filter-in-transit' }),
    },
  ];
  return (
    <section className="panel" aria-labelledby="dashboard-attention-title">
      <div className="panel-title">
        <h2 id="dashboard-attention-title">{t('attention.title')}</h2>
      </div>
      {rows.map((row) => (
        <AttentionRow
          key={row.key}
          icon={row.icon}
          tone={row.tone}
          title={t(`attention.${row.key}.title`)}
          detail={t(`attention.${row.key}.detail`)}
          count={ready ? countFormatter.format(row.count) : '—'}
          alert={ready && row.count > 0}
          onClick={row.open}
        />
      ))}
    </section>
  );
}
