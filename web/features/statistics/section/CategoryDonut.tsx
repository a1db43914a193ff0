import type { PieArcDatum } from 'd3-shape';
import { useMemo, useState, type KeyboardEvent } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { CategoryMixEntry } from '../insights/categoryMix';
import { compactMoneyFormat } from '../insights/moneyFormat';
import { useMapLibraries } from '../map/useMapLibraries';

export const SEGMENT_COLORS = ['#16875e', '#1677e8', '#e69a08', '#47545d', '#c93243', '#8a63d2'] as const;

export const segmentColor = (index: number) => SEGMENT_COLORS[index % SEGMENT_COLORS.length];

interface CategoryDonutProps {
  mix: CategoryMixEntry[];
  chosen: string | null;
  /** The ids of the store's categories: only their segments choose a filter. */
  choosable: ReadonlySet<string>;
  onToggle: (categoryId: string) => void;
}

/** Each category's share of sales; a segment of a known category toggles the filter to it. */
export function CategoryDonut({ mix, chosen, choosable, onToggle }: CategoryDonutProps) {
  const { t } = useT('statistics');
  const [hovered, setHovered] = useState<number | null>(null);
  const shape = useMapLibraries()?.shape;
  const drawn = useMemo(() => {
    if (!shape) return null;
    const drawArc = shape.arc<PieArcDatum<CategoryMixEntry>>().innerRadius(56).outerRadius(100);
    return { arcs: shape.pie<CategoryMixEntry>().value((entry) => entry.revenue).sort(null).padAngle(0.012)(mix), drawArc };
  }, [shape, mix]);
  const total = mix.reduce((sum, entry) => sum + entry.revenue, 0);
  const focus = hovered === null ? null : mix[hovered];

  return (
    <svg className="stats-donut" viewBox="-110 -110 220 220" role="group" aria-label={t('category.donutLabel')}>
      <circle className="stats-donut-track" r={78} />
      {drawn?.arcs.map((segment, index) => {
        const entry = segment.data;
        const isChosen = entry.categoryId !== null && entry.categoryId === chosen;
        const acts = entry.categoryId !== null && choosable.has(entry.categoryId);
        const toggle = () => {
          if (acts) onToggle(entry.categoryId!);
        };
        const onKeyDown = (event: KeyboardEvent) => {
          if (event.key !== 'Enter' && event.key !== ' ') return;
          event.preventDefault();
          toggle();
        };
        return (
          <path
            key={`${entry.categoryId ?? ''}|${index}`}
            d={drawn.drawArc(segment) ?? undefined}
            fill={segmentColor(index)}
            className={`stats-donut-segment${chosen && !isChosen ? ' is-faded' : ''}`}
            transform={isChosen ? 'scale(1.05)' : undefined}
            tabIndex={0}
            role={acts ? 'button' : 'img'}
            aria-pressed={acts ? isChosen : undefined}
            aria-label={t('category.sliceLabel', { name: entry.name, amount: compactMoneyFormat(entry.revenue), percent: entry.contribution })}
            onClick={toggle}
            onKeyDown={onKeyDown}
            onMouseEnter={() => setHovered(index)}
            onMouseLeave={() => setHovered(null)}
            onFocus={() => setHovered(index)}
            onBlur={() => setHovered(null)}
          />
        );
      })}
      <text className="stats-donut-figure" y={-2}>
        {compactMoneyFormat(focus ? focus.revenue : total)}
      </text>
      <text className="stats-donut-caption" y={16}>
        {focus ? `${focus.name} · ${focus.contribution}%` : t('category.salesMix')}
      </text>
    </svg>
  );
}
