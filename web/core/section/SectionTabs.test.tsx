import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { SectionTabs } from './SectionTabs';

const TABS = [
  { value: 'all', label: 'All', count: 12 },
  { value: 'open', label: 'Open', count: 5, title: 'Waiting for payment' },
  { value: 'closed', label: 'Closed', count: 0 },
] as const;

function renderTabs(props: Partial<Parameters<typeof SectionTabs>[0]> = {}) {
  const onSelect = vi.fn();
  render(<SectionTabs className="cus-segmented" label="Status" tabs={TABS} selected="open" onSelect={onSelect} {...props} />);
  return { onSelect, tabs: screen.getAllByRole('tab') };
}

describe('SectionTabs', () => {
  it.each([
    { countAs: 'b' as const, countClassName: undefined, texts: ['All 12', 'Open 5', 'Closed 0'], tag: 'B' },
    { countAs: 'span' as const, countClassName: 'wvr-count', texts: ['All12', 'Open5', 'Closed0'], tag: 'SPAN' },
  ])('shows each tab with its count as a $countAs', ({ countAs, countClassName, texts, tag }) => {
    const { tabs } = renderTabs({ countAs, countClassName });
    expect(screen.getByRole('tablist', { name: 'Status' }).className).toBe('cus-segmented');
    expect(tabs.map((tab) => tab.textContent)).toEqual(texts);
    const count = tabs[0].lastElementChild!;
    expect(count.tagName).toBe(tag);
    expect(count.getAttribute('class')).toBe(countClassName ?? null);
  });

  it.each([
    { selected: 'all', chosen: 0 },
    { selected: 'open', chosen: 1 },
    { selected: 'closed', chosen: 2 },
  ])('marks only $selected as chosen, for the reader and the sheet', ({ selected, chosen }) => {
    const { tabs } = renderTabs({ selected });
    tabs.forEach((tab, index) => {
      expect(tab.getAttribute('aria-selected')).toBe(String(index === chosen));
      expect(tab.classList.contains('active')).toBe(index === chosen);
    });
  });

  it.each([
    { name: 'All 12', value: 'all' },
    { name: 'Closed 0', value: 'closed' },
    { name: 'Open 5', value: 'open' },
  ])('answers $value when $name is pressed, the chosen tab too', ({ name, value }) => {
    const { onSelect } = renderTabs();
    fireEvent.click(screen.getByRole('tab', { name }));
    expect(onSelect).toHaveBeenCalledTimes(1);
    expect(onSelect).toHaveBeenCalledWith(value);
  });

  it('explains a tab on hover only where it has a title', () => {
    const { tabs } = renderTabs();
    expect(tabs.map((tab) => tab.getAttribute('title'))).toEqual([null, 'Waiting for payment', null]);
  });
});
