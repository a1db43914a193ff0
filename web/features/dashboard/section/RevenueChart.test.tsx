import { fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { RevenuePoint } from '../model/RevenuePoint';
import { RevenueChart, type RevenueRange } from './RevenueChart';

// 15 March 2026, mid-morning, in the tests' UTC.
beforeEach(() => vi.useFakeTimers({ now: new Date(2026, 2, 15, 10), toFake: ['Date'] }));
afterEach(() => vi.useRealTimers());

const chart = (data: RevenuePoint[], range: RevenueRange = '30') =>
  render(<RevenueChart data={data} ready failed={false} range={range} onRangeChange={() => {}} />);
const labelIndexes = (container: HTMLElement) => [...container.querySelectorAll('.chart-labels span')].map((label) => Number(label.getAttribute('data-index')));
const readDay = () => screen.getByRole('status').textContent;

describe('RevenueChart', () => {
  it('labels 90 days at the points 0, 23, 46, 69 and 89', () => {
    const { container } = chart([{ date: '2026-03-15', value: 10 }], '90');
    expect(labelIndexes(container)).toEqual([0, 23, 46, 69, 89]);
    expect(container.querySelector('.chart-labels')!.textContent).toContain('Mar 15');
  });

  it.each([
    ['ArrowLeft', 'the last day', 'Mar 15, 2026$120.00'],
    ['ArrowRight', 'the first day', 'Feb 14, 2026$0.00'],
  ])('with nothing selected %s selects %s', (key, _day, text) => {
    chart([{ date: '2026-03-15', value: 120 }]);
    fireEvent.keyDown(screen.getByRole('group'), { key });
    expect(readDay()).toBe(text);
  });

  it('walks the days with the keys and clears the selection on blur', () => {
    chart([{ date: '2026-03-14', value: 40 }]);
    const area = screen.getByRole('group');
    fireEvent.keyDown(area, { key: 'End' });
    fireEvent.keyDown(area, { key: 'ArrowLeft' });
    expect(readDay()).toBe('Mar 14, 2026$40.00');
    fireEvent.keyDown(area, { key: 'Home' });
    expect(readDay()).toContain('Feb 14, 2026');
    fireEvent.blur(area);
    expect(screen.queryByRole('status')).toBeNull();
  });

  it('draws one sale today as a line rising at the right edge, the axis at the next step', () => {
    const { container } = chart([{ date: '2026-03-15', value: 240 }]);
    const points = container.querySelector('polyline')!.getAttribute('points')!.split(' ');
    expect(points).toHaveLength(30);
    expect(points[0]).toBe('0.0,142.0');
    expect(points[29]).toBe(`714.0,${(142 - (240 / 250) * 132).toFixed(1)}`);
    expect(container.querySelector('.chart-axis')!.textContent).toContain('$250');
  });

  it('shows the empty state, $0.00 and -100.0% when the only sales are before the window', () => {
    const { container } = chart([{ date: '2026-03-08', value: 50 }], '7');
    expect(screen.getByText('No sales in the last 7 days.')).toBeTruthy();
    expect(container.querySelector('.chart-total strong')!.textContent).toBe('$0.00');
    const change = container.querySelector('.chart-total small')!;
    expect(change.textContent).toBe('-100.0%');
    expect(change.className).toBe('negative');
  });

  it('hides the change when neither window had sales', () => {
    const { container } = chart([], '7');
    expect(container.querySelector('.chart-total small')).toBeNull();
  });
});
