import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { FilterSelect } from './FilterSelect';
import { SectionFilterBar } from './SectionFilterBar';
import { SectionSearch } from './SectionSearch';

const CITIES = [
  { value: 'all', label: 'All cities' },
  { value: 'Austin', label: 'Austin' },
  { value: 'Dallas', label: 'Dallas' },
];

function renderBar({ resultCount = '3 customers', query = '', city = 'all' } = {}) {
  const onQuery = vi.fn();
  const onCity = vi.fn();
  const { container } = render(
    <SectionFilterBar className="cus-filters" countClassName="cus-result-count" resultCount={resultCount}>
      <SectionSearch className="cus-search" label="Search customers" placeholder="Name or email" value={query} onChange={onQuery} />
      <FilterSelect className="cus-select" label="City" value={city} onChange={onCity} options={CITIES} />
    </SectionFilterBar>,
  );
  return { bar: container.firstElementChild!, onQuery, onCity };
}

describe('SectionFilterBar', () => {
  it.each(['0 customers', '1 customer', '1,204 customers'])('ends with the count %s, after every filter', (resultCount) => {
    const { bar } = renderBar({ resultCount });
    expect(bar.className).toBe('cus-filters');
    expect([...bar.children].map((child) => child.className)).toEqual(['cus-search', 'cus-select', 'cus-result-count']);
    expect(bar.lastElementChild!.textContent).toBe(resultCount);
  });

  it.each([
    { typed: 'ana', answered: 'ana' },
    { typed: '', answered: '' },
  ])('answers the search "$typed" as typed', ({ typed, answered }) => {
    const { onQuery } = renderBar({ query: 'x' });
    const search = screen.getByRole('searchbox', { name: 'Search customers' });
    expect(search.getAttribute('placeholder')).toBe('Name or email');
    fireEvent.change(search, { target: { value: typed } });
    expect(onQuery).toHaveBeenCalledWith(answered);
  });

  it.each([
    { city: 'all', choose: 'Dallas' },
    { city: 'Dallas', choose: 'all' },
  ])('shows $city chosen and answers $choose when chosen', ({ city, choose }) => {
    const { onCity } = renderBar({ city });
    const select = screen.getByRole('combobox', { name: 'City' }) as HTMLSelectElement;
    expect(select.value).toBe(city);
    expect([...select.options].map((option) => option.textContent)).toEqual(['All cities', 'Austin', 'Dallas']);
    fireEvent.change(select, { target: { value: choose } });
    expect(onCity).toHaveBeenCalledWith(choose);
  });
});
