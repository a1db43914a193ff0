import { fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import type { StorefrontSection } from '../../storefront/model/sections';
import { clampedWholeNumber } from '../controls/DesignNumberInput';
import { createSection } from '../model/designOperations';
import { defaultSitePages } from '../model/toEditableDesign';
import { harnessCategories, harnessCollections } from '../testing/designHarness';
import { SectionEditor } from './SectionEditor';
import { togglePickedCategory } from './sections/CollectionsForm';
import { bodyLengthHint } from './sections/RichTextForm';

function Editor({ initial, seen }: { initial: StorefrontSection; seen: (section: StorefrontSection) => void }) {
  const [section, setSection] = useState(initial);
  return (
    <SectionEditor
      section={section}
      pages={defaultSitePages('Shop')}
      categories={harnessCategories}
      collections={harnessCollections}
      onChange={(next) => {
        seen(next);
        setSection(next);
      }}
    />
  );
}

const renderEditor = (initial: StorefrontSection) => {
  const seen = vi.fn();
  render(<Editor initial={initial} seen={seen} />);
  return () => seen.mock.lastCall?.[0] as StorefrontSection;
};
const select = (name: string) => screen.getByRole('combobox', { name }) as HTMLSelectElement;
const optionTexts = (element: HTMLSelectElement) => [...element.options].map((option) => option.text);

describe('SectionEditor', () => {
  it('clears a products section\'s category when its source leaves "One category"', async () => {
    const last = renderEditor({ ...createSection('featured_products'), source: 'category', category_id: 'cat-saws' } as StorefrontSection);
    const source = screen.getAllByRole('combobox')[0] as HTMLSelectElement;
    await userEvent.selectOptions(source, 'newest');
    expect(last()).toMatchObject({ source: 'newest', category_id: null });
    expect((screen.getByRole('textbox', { name: 'Title' }) as HTMLInputElement).placeholder).toBe('New arrivals');
    await userEvent.selectOptions(source, 'category');
    const category = screen.getAllByRole('combobox')[1] as HTMLSelectElement;
    expect(category.value).toBe('');
    expect(optionTexts(category)).toEqual(['Choose a category…', 'Drills (12)', 'Saws (4)']);
  });

  it('names a collection the site does not have', async () => {
    renderEditor({ ...createSection('featured_products'), source: 'collection', collection_slug: 'gone' } as StorefrontSection);
    expect(optionTexts(screen.getAllByRole('combobox')[1] as HTMLSelectElement)).toEqual(['Choose a collection…', 'Spring sale (9)', 'Missing collection: gone']);
  });

  it('picks categories at the end of the list, up to twelve', async () => {
    const last = renderEditor(createSection('featured_collections'));
    await userEvent.click(screen.getByRole('checkbox', { name: /Saws/ }));
    await userEvent.click(screen.getByRole('checkbox', { name: /Drills/ }));
    expect(last()).toMatchObject({ category_ids: ['cat-saws', 'cat-drills'] });
    expect(screen.getByText('Categories · 2 selected')).toBeTruthy();
    const twelve = Array.from({ length: 12 }, (_, n) => `c${n}`);
    expect(togglePickedCategory(twelve, 'c12', true)).toEqual(twelve);
    expect(togglePickedCategory(twelve, 'c3', false)).toHaveLength(11);
  });

  it('never removes the last quote and adds empty ones', async () => {
    const last = renderEditor(createSection('testimonials'));
    expect((screen.getByRole('button', { name: 'Remove quote 1' }) as HTMLButtonElement).disabled).toBe(true);
    await userEvent.click(screen.getByRole('button', { name: 'Add quote' }));
    expect(last()).toMatchObject({ items: [{ author: 'A happy customer' }, { quote: '', author: '', role: null, avatar_url: null }] });
    expect(screen.getByText('Quotes · 2 of 12')).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Remove quote 1' }));
    expect(last()).toMatchObject({ items: [{ quote: '', author: '' }] });
  });

  it('stores an emptied optional text as none and keeps blanks as typed', async () => {
    const last = renderEditor(createSection('banner'));
    const text = screen.getByRole('textbox', { name: 'Text' });
    await userEvent.clear(text);
    expect(last()).toMatchObject({ text: null });
    await userEvent.type(text, '  ');
    expect(last()).toMatchObject({ text: '  ' });
  });

  it('adds and removes a button, whose link type starts a fresh link', async () => {
    const last = renderEditor(createSection('banner'));
    await userEvent.click(screen.getByRole('button', { name: 'Add button' }));
    expect(last()).toMatchObject({ cta: { label: 'Learn more', link: { type: 'home' } } });
    const group = screen.getByRole('group', { name: 'Button' });
    await userEvent.selectOptions(within(group).getByRole('combobox', { name: 'Link type' }), 'page');
    expect(optionTexts(select('Page'))).toEqual(['Choose a page…', 'About us · /about', 'Contact · /contact']);
    expect(last()).toMatchObject({ cta: { link: { type: 'page', target: '' } } });
    await userEvent.selectOptions(select('Link type'), 'url');
    expect(last()).toMatchObject({ cta: { link: { type: 'url', target: 'https://' } } });
    await userEvent.click(screen.getByRole('button', { name: 'Remove button' }));
    expect(last()).toMatchObject({ cta: null });
  });

  it('falls back to typing a category id when no categories are known', () => {
    const seen = vi.fn();
    render(
      <SectionEditor
        section={{ ...createSection('hero'), primary_cta: { label: 'Go', link: { type: 'category', target: 'cat-9' } } } as StorefrontSection}
        pages={[]}
        categories={[]}
        collections={[]}
        onChange={seen}
      />,
    );
    fireEvent.change(screen.getByRole('textbox', { name: 'Category id' }), { target: { value: 'cat-10' } });
    expect(seen.mock.lastCall?.[0]).toMatchObject({ primary_cta: { link: { type: 'category', target: 'cat-10' } } });
  });
});

describe('editor inputs', () => {
  it.each([
    ['7', 7],
    ['7.6', 8],
    ['40', 24],
    ['0', 1],
    ['', null],
    ['e', null],
  ])('a number entry %j within 1..24 is %j', (entry, value) => {
    expect(clampedWholeNumber(entry, 1, 24)).toBe(value);
  });

  it('counts a text body with digit grouping', () => {
    expect(bodyLengthHint(1234, 'en-US')).toBe('Plain text; leave a blank line between paragraphs. 1,234 / 20,000');
  });
});

describe('link pickers', () => {
  it('lists an address shared by two pages once and names a missing one', () => {
    const pages = [...defaultSitePages('Shop'), { id: 'x', slug: 'about', title: 'Also about', kind: 'standard' as const, sections: [] }];
    render(
      <SectionEditor
        section={{ ...createSection('hero'), primary_cta: { label: 'Go', link: { type: 'page', target: 'gone' } } } as StorefrontSection}
        pages={pages}
        categories={[]}
        collections={[]}
        onChange={vi.fn()}
      />,
    );
    expect(optionTexts(select('Page'))).toEqual(['Choose a page…', 'About us · /about', 'Contact · /contact', 'Missing page: /gone']);
  });
});
