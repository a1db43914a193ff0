import { useMemo, useState, type KeyboardEvent, type PointerEvent } from 'react';
import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { RevenuePoint } from '../model/RevenuePoint';
import { niceAxisMax } from '../rules/niceAxisMax';
import {
  CHART_HEIGHT,
  CHART_WIDTH,
  chartPoints,
  dateLabelIndexes,
  nearestPoint,
  pointAfterKey,
  polylineOf,
  revenueChange,
} from '../rules/revenueChartGeometry';
import { revenueWindow } from '../rules/revenueWindow';
import { compactUsd, shortDay, shortDayWithYear } from './chartFormats';

export type RevenueRange = '7' | '30' | '90';
export const REVENUE_RANGES: readonly RevenueRange[] = ['7', '30', '90'];
const AXIS_STEPS = [1, 0.75, 0.5, 0.25, 0];
const NAVIGATION_KEYS = new Set(['ArrowRight', 'ArrowLeft', 'Home', 'End']);

export interface RevenueChartProps {
  data: readonly RevenuePoint[];
  ready: boolean;
  failed: boolean;
  range: RevenueRange;
  onRangeChange: (range: RevenueRange) => void;
}

/** The daily revenue of the chosen window, read day by day with the pointer or the arrow keys. */
export function RevenueChart({ data, ready, failed, range, onRangeChange }: RevenueChartProps) {
  const { t } = useT('dashboard');
  const days = Number(range);
  const { current, previousTotal } = useMemo(() => revenueWindow(data, days), [data, days]);
  const [selected, setSelected] = useState<number | null>(null);
  const values = current.map((point) => point.value);
  const total = values.reduce((sum, value) => sum + value, 0);
  const axisTop = niceAxisMax(Math.max(0, ...values));
  const points = chartPoints(values, axisTop);
  const change = revenueChange(total, previousTotal);
  const empty = failed ? t('revenue.error') : !ready ? t('revenue.loading') : total === 0 ? t('revenue.empty', { days }) : null;

  const changeRange = (next: RevenueRange) => {
    setSelected(null);
    onRangeChange(next);
  };
  const onPointerMove = (event: PointerEvent<HTMLDivElement>) => {
    const box = event.currentTarget.getBoundingClientRect();
    if (box.width > 0) setSelected(nearestPoint((event.clientX - box.left) / box.width, points.length));
  };
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (!NAVIGATION_KEYS.has(event.key)) return;
    event.preventDefault();
    setSelected((at) => pointAfterKey(event.key, at, points.length));
  };
  const point = selected === null ? null : points[selected];

  return (
    <section className="panel revenue-panel" aria-labelledby="dashboard-revenue-title">
      <div className="panel-title">
        <h2 id="dashboard-revenue-title">{t('revenue.title')}</h2>
        <select aria-label={t('revenue.range')} value={range} onChange={(event) => changeRange(event.target.value as RevenueRange)}>
          {REVENUE_RANGES.map((option) => (
            <option key={option} value={option}>
              {t(`revenue.last${option}`)}
            </option>
          ))}
        </select>
      </div>
      <div className="chart-layout">
        <div className="chart-axis" aria-hidden="true">
          {AXIS_STEPS.map((step) => (
            <span key={step}>{compactUsd(axisTop * step)}</span>
          ))}
        </div>
        <div
          className="chart-area"
          role="group"
          tabIndex={0}
          aria-label={t('revenue.chartLabel', { days })}
          onPointerMove={onPointerMove}
          onPointerLeave={() => setSelected(null)}
          onBlur={() => setSelected(null)}
          onKeyDown={onKeyDown}
        >
          {[1, 2, 3, 4].map((line) => (
            <span key={line} className={`grid-line line-${line}`} aria-hidden="true" />
          ))}
          {empty ? (
            <div className="dash-chart-empty">
              <strong>{empty}</strong>
              {ready && !failed && <span>{t('revenue.emptyHint')}</span>}
            </div>
          ) : (
            <svg viewBox={`0 0 ${CHART_WIDTH} ${CHART_HEIGHT}`} preserveAspectRatio="none" aria-hidden="true">
              <polyline points={polylineOf(points)} fill="none" stroke="currentColor" strokeWidth={3} vectorEffect="non-scaling-stroke" />
            </svg>
          )}
          {point && selected !== null && (
            <>
              <span className="dash-chart-marker" style={{ left: `${(point.x / CHART_WIDTH) * 100}%`, top: `${5 + (point.y * 145) / CHART_HEIGHT}px` }} aria-hidden="true" />
              <div
                className={`dash-chart-tooltip${selected > points.length / 2 ? ' dash-chart-tooltip--left' : ''}`}
                role="status"
                style={{ left: `${(point.x / CHART_WIDTH) * 100}%`, top: `${5 + (point.y * 145) / CHART_HEIGHT}px` }}
              >
                <span>{shortDayWithYear(current[selected].date)}</span>
                <strong>{usdFormatter.format(current[selected].value)}</strong>
              </div>
            </>
          )}
          <div className="chart-labels" aria-hidden="true">
            {dateLabelIndexes(current.length).map((index) => (
              <span key={index} data-index={index}>
                {shortDay(current[index].date)}
              </span>
            ))}
          </div>
        </div>
        <div className="chart-total">
          <span>{t('revenue.total')}</span>
          <strong>{ready ? usdFormatter.format(total) : '—'}</strong>
          {ready && change !== null && (
            <small className={change >= 0 ? 'positive' : 'negative'} title={t('revenue.compared', { days })}>
              {`${change >= 0 ? '+' : ''}${change.toFixed(1)}%`}
            </small>
          )}
        </div>
      </div>
    </section>
  );
}
