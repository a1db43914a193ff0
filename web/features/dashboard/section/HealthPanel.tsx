import { useT } from '../../../core/i18n/useT';
import { countFormatter } from '../../../core/suite/countFormatter';
import type { OnNavigate } from '../../../core/suite/SectionIntent';
import type { DashboardFigures } from './dashboardFigures';
import { HealthBar } from './HealthBar';

interface Props {
  figures: DashboardFigures;
  ready: boolean;
  onNavigate: OnNavigate;
}

/** A bar never shrinks below a sliver, so an empty status still shows where it would be. */
const widthOf = (count: number, max: number) => `${Math.max(4, (count / max) * 100)}%`;

export function HealthPanel({ figures, ready, onNavigate }: Props) {
  const { t } = useT('dashboard');
  const { stock, healthMax, inTransit, totals } = figures;
  const shown = (count: number) => (ready ? countFormatter.format(count) : '—');
  return (
    <section className="panel dash-health" aria-labelledby="dashboard-health-title">
      <div className="panel-title">
        <h2 id="dashboard-health-title">{t('health.title')}</h2>
        <button type="button" onClick={() => onNavigate('inventory')}>
          {t('actions.viewInventory')}
        </button>
      </div>
      <div className="dash-health-bars">
        <HealthBar label={t('health.inStock')} value={shown(stock.inStock)} width={widthOf(stock.inStock, healthMax)} tone="green" />
        <HealthBar label={t('health.lowStock')} value={shown(stock.lowStock)} width={widthOf(stock.lowStock, healthMax)} tone="amber" />
        <HealthBar label={t('health.outOfStock')} value={shown(stock.outOfStock)} width={widthOf(stock.outOfStock, healthMax)} tone="red" />
        <HealthBar
          label={t('health.unitsInTransit')}
          value={shown(inTransit)}
          width={widthOf(inTransit, Math.max(healthMax, inTransit))}
          tone="blue"
        />
      </div>
      <div className="health-totals">
        <div>
          <span>{t('health.lowStockTotal')}</span>
          <strong>{shown(totals.lowStock)}</strong>
        </div>
        <div>
          <span>{t('health.activeSkus')}</span>
          <strong>{shown(totals.activeSkus)}</strong>
        </div>
      </div>
    </section>
  );
}
