import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { MetricCard, type MetricCardProps } from './MetricCard';

const CARD: MetricCardProps = { icon: <svg data-testid="icon" />, tone: 'amber', label: 'Overdue', value: '$1,200', detail: '3 need follow-up' };

function renderCard(props: Partial<MetricCardProps> = {}) {
  const { container } = render(<MetricCard {...CARD} {...props} />);
  return container.firstElementChild as HTMLElement;
}

describe('MetricCard', () => {
  it.each([
    { title: 'the figure', loading: false, shown: '$1,200' },
    { title: 'a dash while loading', loading: true, shown: '—' },
  ])('shows $title with its label, detail and toned icon', ({ loading, shown }) => {
    const card = renderCard({ loading });
    expect(card.tagName).toBe('ARTICLE');
    expect(card.className).toBe('metric');
    expect(card.querySelector('.metric-icon')!.className).toBe('metric-icon metric-icon--amber');
    expect(card.querySelector('strong')!.textContent).toBe(shown);
    expect(card.querySelector('span')!.textContent).toBe('Overdue');
    expect(card.querySelector('small')!.textContent).toBe('3 need follow-up');
  });

  it.each([
    { title: 'plain', props: {}, name: null, classes: [null, null, null] },
    { title: 'named, with its hooks', props: { named: true, labelClassName: 'rep-metric-label', valueClassName: 'rep-metric-compact', detailClassName: 'audit-metric-detail' }, name: 'Overdue', classes: ['rep-metric-label', 'rep-metric-compact', 'audit-metric-detail'] },
  ])('is $title', ({ props, name, classes }) => {
    const card = renderCard(props);
    expect(card.getAttribute('aria-label')).toBe(name);
    expect(['span', 'strong', 'small'].map((tag) => card.querySelector(`:scope > div:not(.metric-icon) > ${tag}`)!.getAttribute('class'))).toEqual(classes);
  });

  it('explains the figure beside its label when it has a hint', () => {
    renderCard({ hint: 'Past the due date.' });
    expect(screen.getByRole('button', { name: 'About Overdue' })).toBeTruthy();
    expect(screen.getByRole('tooltip', { hidden: true }).textContent).toBe('Past the due date.');
  });

  it('with an action is one button named by the action, keeping the note inside the text and the cue after it', () => {
    const onClick = vi.fn();
    const card = renderCard({
      action: { label: 'Overdue: $1,200. Show them', className: 'inv-metric-link', onClick },
      note: <small className="inv-metric-view">View</small>,
      children: <span className="wvr-metric-view">Open</span>,
    });
    expect(card).toBe(screen.getByRole('button', { name: 'Overdue: $1,200. Show them' }));
    expect(card.className).toBe('metric inv-metric-link');
    expect(card.querySelector(':scope > div:not(.metric-icon) > .inv-metric-view')).toBeTruthy();
    expect(card.lastElementChild!.className).toBe('wvr-metric-view');
    fireEvent.click(card);
    expect(onClick).toHaveBeenCalledTimes(1);
  });
});
