import { render } from '@testing-library/react';
import { expect, it } from 'vitest';
import { MetricCard } from './MetricCard';
import { MetricRow, type MetricRowProps } from './MetricRow';

it.each<{ props: Omit<MetricRowProps, 'children'>; tag: string; className: string; busy: string | null }>([
  { props: {}, tag: 'DIV', className: 'metrics', busy: null },
  { props: { as: 'section' }, tag: 'SECTION', className: 'metrics', busy: null },
  { props: { as: 'section', className: 'audit-metrics', busy: true }, tag: 'SECTION', className: 'metrics audit-metrics', busy: 'true' },
  { props: { busy: false }, tag: 'DIV', className: 'metrics', busy: 'false' },
])('holds its cards in order as a $tag of class "$className"', ({ props, tag, className, busy }) => {
  const { container } = render(
    <MetricRow {...props}>
      {['Open', 'Awaiting', 'Returned'].map((label) => (
        <MetricCard key={label} icon={null} tone="blue" label={label} value="1" detail="" />
      ))}
    </MetricRow>,
  );
  const row = container.firstElementChild!;
  expect(row.tagName).toBe(tag);
  expect(row.className).toBe(className);
  expect(row.getAttribute('aria-busy')).toBe(busy);
  expect([...row.querySelectorAll('article > div > span')].map((label) => label.textContent)).toEqual(['Open', 'Awaiting', 'Returned']);
});
