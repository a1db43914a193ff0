import { render, screen, waitFor, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import type { StorefrontService } from '../api/StorefrontService';
import { StorefrontApp } from '../app/StorefrontApp';
import { createDemoStorefront } from '../demo/createDemoStorefront';
import type { StorefrontRoute } from '../model/routes';
import type { StorefrontSite } from '../model/StorefrontSite';
import { storefrontSiteFixture } from '../testing/storefrontSiteFixture';

// Stored sections as a site designer leaves them, shown on a page of the demo catalogue.
function showSections(sections: unknown[], { site = {}, route = { name: 'home' }, service = {} }: { site?: Partial<StorefrontSite>; route?: StorefrontRoute; service?: Partial<StorefrontService> } = {}) {
  const shown = storefrontSiteFixture({
    pages: [
      { id: 'home', title: 'Home', slug: '', sections },
      { id: 'about', title: 'About us', slug: 'about', sections },
    ],
    ...site,
  });
  render(<StorefrontApp site={shown} service={{ ...createDemoStorefront(shown, 0), ...service }} mode="memory" previewRoute={route} />);
  return within(document.getElementById('sf-main')!);
}

const headingsOf = (main: ReturnType<typeof showSections>) => main.queryAllByRole('heading').map((heading) => heading.textContent);

describe('content sections', () => {
  it('shows chosen categories in the order of the category list, not the order named', async () => {
    const main = showSections([{ id: 'c', type: 'featured_collections', category_ids: ['cat-measure', 'cat-auto'] }]);
    await waitFor(() => expect(main.getAllByRole('link').map((link) => link.querySelector('strong')?.textContent)).toEqual(['Automotive', 'Measurement']));
  });

  it('hides a category section naming only categories that are gone, once they have loaded', async () => {
    const main = showSections([
      { id: 'c', type: 'featured_collections', title: 'Gone', category_ids: ['cat-none'] },
      { id: 'r', type: 'rich_text', body: 'Loaded.' },
    ]);
    await main.findByText('Loaded.');
    await waitFor(() => expect(main.queryByRole('heading', { name: 'Gone' })).toBeNull());
  });

  it.each([
    ['newest', { source: 'newest' }, 'Just in', 'New arrivals', '/search?q='],
    ['a category', { source: 'category', category_id: 'cat-power' }, 'Selected for you', 'Featured products', '/c/cat-power'],
    ['a collection', { source: 'collection', collection_slug: 'under-100' }, 'Collection', 'Featured products', '/collections/under-100'],
  ])('names the products of %s and leads to all of them', async (_, fields, eyebrow, title, viewAll) => {
    const main = showSections([{ id: 'f', type: 'featured_products', limit: 2, ...fields }]);
    const heading = await main.findByRole('heading', { name: title });
    const section = heading.closest('section')!;
    expect(within(section).getByText(eyebrow)).toBeTruthy();
    expect(within(section).getByRole('link', { name: 'View all' }).getAttribute('href')).toBe(viewAll);
    await waitFor(() => expect(section.querySelectorAll('.sf-product-card:not(.sf-product-card-skeleton)')).toHaveLength(2));
  });

  it('shows nothing for the products of an empty collection', async () => {
    const main = showSections([
      { id: 'f', type: 'featured_products', title: 'Empty', source: 'collection', collection_slug: 'no-such-collection' },
      { id: 'r', type: 'rich_text', body: 'After.' },
    ]);
    await main.findByText('After.');
    await waitFor(() => expect(main.queryByRole('heading', { name: 'Empty' })).toBeNull());
  });

  it.each([
    ['a hero', [{ id: 'h', type: 'hero', title: 'Big news' }], ['Big news']],
    ['a rich text', [{ id: 'r', type: 'rich_text', title: 'Story', body: 'Text' }], ['About us', 'Story']],
  ])('a standard page starting with %s has breadcrumbs and the headings %j', async (_, sections, headings) => {
    const main = showSections(sections, { route: { name: 'page', slug: 'about' } });
    expect(await main.findByRole('navigation', { name: 'Breadcrumb' })).toBeTruthy();
    expect(headingsOf(main)).toEqual(headings);
  });

  it('shows the home page without breadcrumbs or page title', async () => {
    const main = showSections([{ id: 'r', type: 'rich_text', title: 'Story', body: 'Text' }]);
    await main.findByText('Text');
    expect(main.queryByRole('navigation', { name: 'Breadcrumb' })).toBeNull();
    expect(headingsOf(main)).toEqual(['Story']);
  });

  it('splits a rich text into paragraphs and shows its markup as text', async () => {
    const main = showSections([{ id: 'r', type: 'rich_text', body: 'One <em>line</em>\r\nstill one\r\n\r\nTwo' }]);
    const first = await main.findByText('One <em>line</em> still one');
    expect(first.tagName).toBe('P');
    expect(first.querySelector('em')).toBeNull();
    expect(main.getByText('Two').tagName).toBe('P');
  });

  it.each<[string, Partial<StorefrontSite>, Record<string, boolean>, string[], boolean]>([
    ['every detail', { contactEmail: 'shop@example.test', contactPhone: '+1 809 555 0142', contactAddress: 'Main St 1' }, {}, ['Email', 'Phone', 'Address'], true],
    ['the phone turned off', { contactEmail: 'shop@example.test', contactPhone: '+1 809 555 0142' }, { show_phone: false }, ['Email'], true],
    ['only a phone', { contactPhone: '+1 809 555 0142' }, {}, ['Phone'], false],
    ['no details', {}, {}, [], false],
  ])('a contact section with %s', async (_, site, shown, labels, emailButton) => {
    const main = showSections([{ id: 'k', type: 'contact', ...shown }], { site });
    await main.findByRole('heading', { name: 'Get in touch' });
    expect([...document.querySelectorAll('.sf-contact dt')].map((term) => term.textContent)).toEqual(labels);
    expect(main.queryByRole('link', { name: 'Email us' }) !== null).toBe(emailButton);
    const phone = document.querySelector<HTMLAnchorElement>('.sf-contact a[href^="tel:"]');
    if (phone) expect([phone.getAttribute('href'), phone.textContent]).toEqual(['tel:+18095550142', '+1 809 555 0142']);
  });

  it('greets with the shop name and the first category photo on a site without pages', async () => {
    const main = showSections([], { site: { name: 'Bolt & Nut', pages: [] } });
    expect(await main.findByRole('heading', { level: 1, name: 'Welcome to Bolt & Nut' })).toBeTruthy();
    await waitFor(() => expect(document.querySelector('.sf-hero-media img')?.getAttribute('src')).toContain('/demo/driver.svg'));
  });

  it('lists the testimonials with initials for authors without a picture', async () => {
    const items = [
      { quote: 'Fast.', author: 'ana maria lopez', role: 'Electrician' },
      { quote: 'Right stock.', author: 'Luis', avatar_url: 'https://example.test/luis.png' },
    ];
    const main = showSections([{ id: 't', type: 'testimonials', items }]);
    expect(await main.findByRole('heading', { name: 'Trusted by professionals' })).toBeTruthy();
    expect([...document.querySelectorAll('.sf-avatar-initials')].map((avatar) => avatar.textContent)).toEqual(['AM']);
    expect(screen.getByText('Electrician')).toBeTruthy();
  });
});
