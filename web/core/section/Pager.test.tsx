import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { Pager } from './Pager';
import { pageWindow } from './pageWindow';

/** A section's pager as they are built: the range from the page window, the page kept by the section. */
function PagedRows({ total, start }: { total: number; start: number }) {
  const [requested, setRequested] = useState(start);
  const { page, pageCount, from, to } = pageWindow(total, requested, 10);
  const texts = { showing: `Showing ${from}–${to} of ${total}`, page: `Page ${page} of ${pageCount}`, previous: 'Previous page', next: 'Next page' };
  return <Pager className="kit-pager" page={page} pageCount={pageCount} texts={texts} onPage={setRequested} />;
}

const button = (name: string) => screen.getByRole<HTMLButtonElement>('button', { name });

describe('Pager', () => {
  it.each([
    { case: 'the first of three', total: 23, start: 1, showing: 'Showing 1–10 of 23', page: 'Page 1 of 3', previous: false, next: true },
    { case: 'the last, part full', total: 23, start: 3, showing: 'Showing 21–23 of 23', page: 'Page 3 of 3', previous: true, next: false },
    { case: 'the last, full', total: 30, start: 3, showing: 'Showing 21–30 of 30', page: 'Page 3 of 3', previous: true, next: false },
    { case: 'one past the last, as after a filter narrowed the rows', total: 23, start: 4, showing: 'Showing 21–23 of 23', page: 'Page 3 of 3', previous: true, next: false },
    { case: 'the only one', total: 4, start: 1, showing: 'Showing 1–4 of 4', page: 'Page 1 of 1', previous: false, next: false },
  ])('on $case page it says $showing, previous on: $previous, next on: $next', ({ total, start, showing, page, previous, next }) => {
    render(<PagedRows total={total} start={start} />);
    expect(screen.getByText(showing)).toBeTruthy();
    expect(screen.getByText(page)).toBeTruthy();
    expect(button('Previous page').disabled).toBe(!previous);
    expect(button('Next page').disabled).toBe(!next);
  });

  it('walks to the last page and stops there, then back', async () => {
    const user = userEvent.setup();
    render(<PagedRows total={23} start={1} />);
    await user.click(button('Next page'));
    await user.click(button('Next page'));
    expect(screen.getByText('Showing 21–23 of 23')).toBeTruthy();
    await user.click(button('Next page'));
    expect(screen.getByText('Page 3 of 3')).toBeTruthy();
    await user.click(button('Previous page'));
    expect(screen.getByText('Showing 11–20 of 23')).toBeTruthy();
  });

  it('counts no rows as 0–0 on one page', () => {
    expect(pageWindow(0, 1, 10)).toEqual({ page: 1, pageCount: 1, start: 0, from: 0, to: 0 });
  });
});
