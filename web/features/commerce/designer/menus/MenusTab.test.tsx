import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { NavItem } from '../../storefront/model/links';
import type { StorefrontNavigation } from '../../storefront/model/navigation';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import { MenusHarness } from '../testing/designHarness';

const standard = (slug: string, title = slug): StorefrontContentPage => ({ id: slug, slug, title, kind: 'standard', sections: [] });
const homeLink = (label: string): NavItem => ({ label, link: { type: 'home', target: null } });
const pageLink = (slug: string): NavItem => ({ label: slug, link: { type: 'page', target: slug } });

const renderMenus = (initial: StorefrontNavigation, pages: StorefrontContentPage[] = []) => {
  const seen = vi.fn();
  render(<MenusHarness initial={initial} pages={pages} seen={seen} />);
  return () => seen.mock.lastCall?.[0] as StorefrontNavigation;
};
const header = () => screen.getByRole('region', { name: 'Header menu' });

describe('MenusTab', () => {
  it('offers the missing pages and stops at the header limit', async () => {
    const pages = [standard('a'), standard('b'), standard('c'), standard('d', 'A title well over forty characters, to be cut')];
    const last = renderMenus({ header: [pageLink('a'), ...Array.from({ length: 6 }, (_, n) => homeLink(`L${n}`))], footer: [] }, pages);
    expect(within(header()).getByText('7 / 8')).toBeTruthy();
    await userEvent.click(within(header()).getByRole('button', { name: 'Add 3 pages' }));
    expect(last().header).toHaveLength(8);
    expect(last().header[7]).toEqual({ label: 'b', link: { type: 'page', target: 'b' } });
    expect(within(header()).queryByRole('button', { name: /^Add .*page/ })).toBeNull();
    expect((within(header()).getByRole('button', { name: 'Add link' }) as HTMLButtonElement).disabled).toBe(true);
  });

  it('names a single missing page and cuts its label to forty characters', async () => {
    const last = renderMenus({ header: [pageLink('a')], footer: [] }, [standard('a'), standard('long', 'x'.repeat(50))]);
    await userEvent.click(within(header()).getByRole('button', { name: 'Add the missing page' }));
    expect(last().header[1]).toEqual({ label: 'x'.repeat(40), link: { type: 'page', target: 'long' } });
  });

  it('adds, orders and removes links and footer columns', async () => {
    const last = renderMenus({ header: [], footer: [] });
    expect(screen.getByText("Empty: the header lists the site's visible categories automatically.")).toBeTruthy();
    await userEvent.click(within(header()).getByRole('button', { name: 'Add link' }));
    await userEvent.type(screen.getByRole('textbox', { name: 'Link 1 label' }), 'Shop');
    await userEvent.click(within(header()).getByRole('button', { name: 'Add link' }));
    await userEvent.click(within(header()).getAllByRole('button', { name: 'Move up' })[1] as HTMLElement);
    expect(last().header.map((item) => item.label)).toEqual(['', 'Shop']);
    await userEvent.click(within(header()).getAllByRole('button', { name: 'Remove link' })[0] as HTMLElement);
    expect(last().header).toEqual([{ label: 'Shop', link: { type: 'home', target: '' } }]);

    for (let n = 0; n < 4; n += 1) await userEvent.click(screen.getByRole('button', { name: 'Add column' }));
    expect((screen.getByRole('button', { name: 'Add column' }) as HTMLButtonElement).disabled).toBe(true);
    await userEvent.type(screen.getByRole('textbox', { name: 'Footer column 2 title' }), 'Company');
    await userEvent.click(within(screen.getByRole('group', { name: 'Footer column 2' })).getByRole('button', { name: 'Move column up' }));
    expect(last().footer.map((column) => column.title)).toEqual(['Company', '', '', '']);
    await userEvent.click(within(screen.getByRole('group', { name: 'Footer column 1' })).getByRole('button', { name: 'Remove column' }));
    expect(last().footer).toHaveLength(3);
  });

  it('lists the site\'s collections for a collection link', async () => {
    renderMenus({ header: [{ label: 'Sale', link: { type: 'collection', target: '' } }], footer: [] });
    const collection = screen.getByRole('combobox', { name: 'Collection' }) as HTMLSelectElement;
    expect([...collection.options].map((option) => option.text)).toEqual(['Choose a collection…', 'Spring sale (9)']);
  });
});
