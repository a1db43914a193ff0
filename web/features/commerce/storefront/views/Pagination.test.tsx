import { fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { Pagination } from './Pagination';

const names = () =>
  within(screen.getByRole('navigation', { name: 'Pagination' }))
    .getAllByRole('button')
    .map((button) => `${button.getAttribute('aria-label') ?? button.textContent}${button.hasAttribute('disabled') ? ' (off)' : ''}${button.getAttribute('aria-current') ? ' (here)' : ''}`);

describe('the storefront pager', () => {
  it.each([
    { page: 1, total: 24, shown: ['Previous page (off)', '1 (here)', '2', '3', 'Next page'] },
    { page: 5, total: 80, shown: ['Previous page', '1', '4', '5 (here)', '6', '10', 'Next page'] },
    { page: 4, total: 80, shown: ['Previous page', '1', '3', '4 (here)', '5', '10', 'Next page'] },
    { page: 10, total: 80, shown: ['Previous page', '1', '9', '10 (here)', 'Next page (off)'] },
  ])('on page $page of $total items at 8 a page shows $shown', ({ page, total, shown }) => {
    render(<Pagination page={page} pageSize={8} total={total} onChange={() => undefined} />);
    expect(names()).toEqual(shown);
    expect(screen.getByRole('navigation').className).toBe('sf-pagination');
    expect(screen.getAllByRole('button').every((button) => button.classList.contains('sf-page-button'))).toBe(true);
  });

  it('leaves out a single page of items, and moves to the page pressed', () => {
    const onChange = vi.fn();
    const { rerender } = render(<Pagination page={1} pageSize={8} total={8} onChange={onChange} />);
    expect(screen.queryByRole('navigation')).toBeNull();
    rerender(<Pagination page={1} pageSize={8} total={24} onChange={onChange} />);
    fireEvent.click(screen.getByRole('button', { name: '3' }));
    fireEvent.click(screen.getByRole('button', { name: 'Next page' }));
    expect(onChange.mock.calls).toEqual([[3], [2]]);
  });
});
