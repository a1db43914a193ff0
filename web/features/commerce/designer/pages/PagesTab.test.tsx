import { fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import type { StorefrontSection } from '../../storefront/model/sections';
import { createPage, createSection } from '../model/designOperations';
import { PagesHarness } from '../testing/designHarness';

const lastPages = (seen: ReturnType<typeof vi.fn>) => seen.mock.lastCall?.[0] as StorefrontContentPage[];
const home = (sections: StorefrontSection[]): StorefrontContentPage => ({ id: 'home', slug: '', title: 'Home', kind: 'home', sections });
const isDisabled = (element: Element) => (element as HTMLButtonElement).disabled;
const valueOf = (element: Element) => (element as HTMLInputElement).value;
const sectionRows = () => screen.getAllByRole('listitem').filter((row) => row.classList.contains('dz-section-row'));

describe('PagesTab pages', () => {
  it('creates pages at free addresses, selects them and opens their text section', async () => {
    const user = userEvent.setup();
    const seen = vi.fn();
    render(<PagesHarness seen={seen} />);
    for (let round = 0; round < 2; round += 1) {
      await user.click(screen.getByRole('button', { name: 'Add page' }));
      const title = screen.getByRole('textbox', { name: 'New page title' });
      expect(document.activeElement).toBe(title);
      expect(isDisabled(screen.getByRole('button', { name: 'Create' }))).toBe(true);
      await user.type(title, 'Shipping & returns{Enter}');
    }
    expect(lastPages(seen).map((page) => page.slug)).toEqual(['', 'about', 'contact', 'shipping-returns', 'shipping-returns-2']);
    expect((screen.getByRole('tab', { name: /Shipping & returns\s*\/shipping-returns-2/ })).getAttribute('aria-selected')).toBe('true');
    expect(valueOf(screen.getByRole('textbox', { name: /^Text/ }))).toBe('Write the content of this page here.');
    expect(screen.queryByRole('textbox', { name: 'New page title' })).toBeNull();
  });

  it('closes the new-page form on Escape and stops adding at 30 pages', async () => {
    const user = userEvent.setup();
    const full = [home([]), ...Array.from({ length: 29 }, (_, n) => ({ ...createPage(`Page ${n}`, []), id: `p${n}` }))];
    const { unmount } = render(<PagesHarness initial={full} />);
    const add = screen.getByRole('button', { name: 'Add page' });
    expect(isDisabled(add)).toBe(true);
    expect((add).getAttribute('title')).toBe('At most 30 pages');
    unmount();
    render(<PagesHarness />);
    await user.click(screen.getByRole('button', { name: 'Add page' }));
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('textbox', { name: 'New page title' })).toBeNull();
  });

  it.each([
    ['pasted at once', (field: HTMLElement) => fireEvent.change(field, { target: { value: 'About Us' } }), 'about-us'],
    ['typed key by key', (field: HTMLElement) => userEvent.type(field, 'About Us'), 'about-us'],
    ['ending in a hyphen', (field: HTMLElement) => userEvent.type(field, 'about-'), 'about'],
    ['of punctuation only', (field: HTMLElement) => fireEvent.change(field, { target: { value: '!!' } }), '!!'],
  ])('turns an address %s into a slug', async (_, enter, slug) => {
    const seen = vi.fn();
    render(<PagesHarness seen={seen} />);
    await userEvent.click(screen.getByRole('tab', { name: /About us/ }));
    const field = screen.getByRole('textbox', { name: 'Page address' });
    await userEvent.clear(field);
    await enter(field);
    fireEvent.blur(field);
    expect(lastPages(seen)[1]?.slug).toBe(slug);
    expect(valueOf(field)).toBe(slug);
  });

  it('keeps the home address fixed and deletes a standard page, selecting the first', async () => {
    const user = userEvent.setup();
    const seen = vi.fn();
    render(<PagesHarness seen={seen} />);
    expect(isDisabled(screen.getByRole('textbox', { name: 'Page address' }))).toBe(true);
    expect(screen.queryByRole('button', { name: 'Delete page' })).toBeNull();
    await user.click(screen.getByRole('tab', { name: /Contact/ }));
    await user.click(screen.getByRole('button', { name: 'Delete page' }));
    expect(lastPages(seen).map((page) => page.id)).toEqual(['home', 'about']);
    expect((screen.getByRole('tab', { name: /Home/ })).getAttribute('aria-selected')).toBe('true');
  });

  it('marks the page and the section an issue is about, and not for a shared address', async () => {
    const user = userEvent.setup();
    const broken = { ...createSection('banner'), id: 'b1', title: '' } as StorefrontSection;
    render(
      <PagesHarness
        initial={[
          home([broken]),
          { id: 'a', slug: 'same', title: 'A', kind: 'standard', sections: [] },
          { id: 'b', slug: 'same', title: 'B', kind: 'standard', sections: [] },
        ]}
      />,
    );
    expect(within(screen.getByRole('tab', { name: /Home/ })).getByRole('img', { name: 'Has issues' })).toBeTruthy();
    expect(within(screen.getByRole('tab', { name: /^A/ })).queryByRole('img', { name: 'Has issues' })).toBeNull();
    const row = screen.getByRole('button', { name: /Banner/ });
    expect(within(row).getByText('Fix')).toBeTruthy();
    await user.click(within(row).getByText('Fix'));
    expect(valueOf(screen.getByRole('textbox', { name: 'Title' }))).toBe('');
    await user.click(within(row).getByText('Fix'));
    expect(screen.queryByRole('textbox', { name: 'Title' })).toBeNull();
  });
});

describe('PagesTab sections', () => {
  const three = () => [home(['hero', 'banner', 'rich_text'].map((type, n) => ({ ...createSection(type as StorefrontSection['type']), id: `s${n}` })))];

  it('adds a section from the menu, open, and stops at 20 sections', async () => {
    const user = userEvent.setup();
    const seen = vi.fn();
    const { unmount } = render(<PagesHarness initial={three()} seen={seen} />);
    await user.click(screen.getByRole('button', { name: 'Add section' }));
    expect(within(screen.getByRole('menu')).getAllByRole('menuitem').map((item) => item.querySelector('strong')?.textContent)).toEqual([
      'Hero',
      'Products',
      'Collections',
      'Banner',
      'Text',
      'Testimonials',
      'Contact',
    ]);
    await user.click(screen.getByRole('menuitem', { name: /Testimonials/ }));
    expect(lastPages(seen)[0]?.sections.map((section) => section.type)).toEqual(['hero', 'banner', 'rich_text', 'testimonials']);
    expect(screen.queryByRole('menu')).toBeNull();
    expect(valueOf(screen.getByRole('textbox', { name: 'Author' }))).toBe('A happy customer');
    unmount();

    render(<PagesHarness initial={[home(Array.from({ length: 20 }, (_, n) => ({ ...createSection('contact'), id: `c${n}` })))]} />);
    expect(isDisabled(screen.getByRole('button', { name: 'Add section' }))).toBe(true);
    expect(screen.getAllByRole('button', { name: 'Duplicate' }).every((button) => (button as HTMLButtonElement).disabled)).toBe(true);
  });

  it('moves with the arrows, duplicates below without opening, and removes', async () => {
    const user = userEvent.setup();
    const seen = vi.fn();
    render(<PagesHarness initial={three()} seen={seen} />);
    const ids = () => lastPages(seen)[0]?.sections.map((section) => section.id);
    const tools = (row: number, name: string) => within(sectionRows()[row] as HTMLElement).getByRole('button', { name });
    expect(isDisabled(tools(0, 'Move up'))).toBe(true);
    expect(isDisabled(tools(2, 'Move down'))).toBe(true);
    await user.click(tools(0, 'Move down'));
    expect(ids()).toEqual(['s1', 's0', 's2']);
    await user.click(tools(0, 'Duplicate'));
    const sections = lastPages(seen)[0]?.sections ?? [];
    expect(sections[1]?.id).toMatch(/^banner-/);
    expect({ ...sections[1], id: 's1' }).toEqual(sections[0]);
    expect(screen.queryByRole('textbox', { name: 'Title' })).toBeNull();
    await user.click(tools(3, 'Remove'));
    expect(ids()).toEqual(['s1', sections[1]?.id, 's0']);
  });

  it('drops the dragged section on the row under it, and on itself changes nothing', () => {
    const seen = vi.fn();
    render(<PagesHarness initial={three()} seen={seen} />);
    const dataTransfer = { setData: vi.fn(), effectAllowed: '', dropEffect: '' };
    const drag = (from: number, to: number) => {
      const handle = within(sectionRows()[from] as HTMLElement).getByLabelText('Drag to reorder');
      fireEvent.dragStart(handle, { dataTransfer });
      fireEvent.dragOver(sectionRows()[to] as HTMLElement, { dataTransfer });
      return handle;
    };
    drag(1, 1);
    expect((sectionRows()[1])?.classList.contains('drop-target')).toBe(false);
    fireEvent.drop(sectionRows()[1] as HTMLElement, { dataTransfer });
    expect(seen).not.toHaveBeenCalled();

    const handle = drag(2, 0);
    expect(dataTransfer.setData).toHaveBeenLastCalledWith('text/plain', 's2');
    expect((sectionRows()[0])?.classList.contains('drop-target')).toBe(true);
    fireEvent.drop(sectionRows()[0] as HTMLElement, { dataTransfer });
    fireEvent.dragEnd(handle);
    expect(lastPages(seen)[0]?.sections.map((section) => section.id)).toEqual(['s2', 's0', 's1']);
    expect(sectionRows().some((row) => row.classList.contains('drop-target'))).toBe(false);
  });

  it('ignores a drag that did not start in the list', () => {
    const seen = vi.fn();
    render(<PagesHarness initial={three()} seen={seen} />);
    fireEvent.dragOver(sectionRows()[0] as HTMLElement);
    fireEvent.drop(sectionRows()[0] as HTMLElement);
    expect((sectionRows()[0])?.classList.contains('drop-target')).toBe(false);
    expect(seen).not.toHaveBeenCalled();
  });
});
