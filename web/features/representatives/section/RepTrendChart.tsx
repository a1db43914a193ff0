import { useT } from '../../../core/i18n/useT';
import type { RepTrendMonth } from '../model/repTrend';
import { repUsd, repUsdCompact } from './repMoney';

/** Six bars, oldest first, scaled to the best month; a month at or below 0 keeps a stub. */
export function RepTrendChart({ trend }: { trend: readonly RepTrendMonth[] }) {
  const { t } = useT('representatives');
  const scale = Math.max(1, ...trend.map((month) => month.total));
  return (
    <div className="rep-trend" role="img" aria-label={t('drawer.trendAria')}>
      {trend.map((month, index) => (
        <div key={index} className={index === trend.length - 1 ? 'rep-trend-month current' : 'rep-trend-month'} title={`${month.label}: ${repUsd(month.total)}`}>
          <small>{month.total === 0 ? '—' : repUsdCompact(month.total)}</small>
          <span className="rep-trend-track">
            <span className="rep-trend-bar" style={{ height: `${Math.max(3, (month.total / scale) * 100)}%` }} />
          </span>
          <span>{month.label}</span>
        </div>
      ))}
    </div>
  );
}
