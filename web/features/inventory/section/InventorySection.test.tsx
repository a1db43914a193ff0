import { act, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { SectionIntent } from '../../../core/suite/SectionIntent';
import { ProductError } from '../api/ProductError';
import { productMessage } from '../api/productMessages';
import type { Product } from '../model/Product';
import { InventorySection } from './InventorySection';
import { fakeProductsService, product } from './testing/fakeProductsService';
import { renderInSuite } from '../../../core/suite/testing/renderInSuite';
import type { InventoryTransit } from './InventoryTransit';

/** Transit with nothing in it, or one that couldn't be loaded. */
const transitOf = (status: InventoryTransit['status']): InventoryTransit => ({
  status,
  inTransitFor: () => 0,
  moveDialog: () => null,
  transferDialog: () => null,
});

let transit = transitOf('ready');

const section = (intent: SectionIntent | null, onIntentHandled: () => void) => (
  <InventorySection intent={intent} onIntentHandled={onIntentHandled} transit={transit} />
);

let fake = fakeProductsService([]);
vi.mock('../api/createProductService', () => ({ createProductService: () => fake.service }));

const PAGE = Array.from({ length: 25 }, (_, index) => product(`SKU-${String(index + 1).padStart(2, '0')}`));

async function openSection(intent: SectionIntent | null = null, onIntentHandled = vi.fn(), firstRow = 'Product SKU-02') {
  const view = renderInSuite(section(intent, onIntentHandled));
  await screen.findByText(firstRow);
  return { ...view, onIntentHandled };
}

const lastQuery = () => fake.search.mock.calls.at(-1)?.[0];

beforeEach(() => {
  localStorage.clear();
  transit = transitOf('ready');
  fake = fakeProductsService(PAGE, [{ id: 'c1', name: 'Tools', productCount: 25 }]);
});

describe('intents', () => {
  it.each<[string, SectionIntent, () => Promise<void>]>([
    [
      'add-product opens the drawer of a new product',
      { section: 'inventory', action: 'add-product' },
      async () => {
        expect(await screen.findByRole('dialog', { name: 'Add product' })).toBeTruthy();
      },
    ],
    [
      'filter-stock selects the tab',
      { section: 'inventory', action: 'filter-stock', status: 'Low stock' },
      async () => {
        await waitFor(() => expect(lastQuery()).toMatchObject({ status: 'Low stock', page: 1 }));
        expect(screen.getByRole('tab', { name: /Low stock/ }).getAttribute('aria-selected')).toBe('true');
      },
    ],
    [
      'filter-attention keeps the first 200 SKUs',
      { section: 'inventory', action: 'filter-attention', skus: Array.from({ length: 250 }, (_, i) => `S${i}`) },
      async () => {
        expect(await screen.findByText(/Needing attention · 200 products/)).toBeTruthy();
        await waitFor(() => expect(lastQuery()?.skus).toHaveLength(200));
      },
    ],
    [
      'show-product of a SKU beyond the first page opens it once fetched',
      { section: 'inventory', action: 'show-product', sku: 'SKU-25' },
      async () => {
        await waitFor(() => expect(fake.getBySku).toHaveBeenCalledWith('SKU-25'));
        expect(await screen.findByRole('dialog', { name: /Product details|Product SKU-25/ })).toBeTruthy();
      },
    ],
    [
      'show-product of a deleted SKU says it is gone',
      { section: 'inventory', action: 'show-product', sku: 'GONE' },
      async () => {
        expect((await screen.findByRole('alert')).textContent).toContain('That product is no longer in the inventory.');
      },
    ],
    [
      'an action of another section is only acknowledged',
      { section: 'inventory', action: 'new-invoice' },
      async () => {
        expect(screen.queryByRole('dialog')).toBeNull();
      },
    ],
  ])('%s', async (_name, intent, check) => {
    const { onIntentHandled } = await openSection(intent);
    await check();
    expect(onIntentHandled).toHaveBeenCalledTimes(1);
  });

  it('filter-stock clears the search but keeps the category chosen before', async () => {
    const onIntentHandled = vi.fn();
    const view = await openSection(null, onIntentHandled);
    fireEvent.change(screen.getByRole('combobox', { name: 'Category' }), { target: { value: 'c1' } });
    fireEvent.change(screen.getByRole('searchbox', { name: 'Search inventory' }), { target: { value: 'drill' } });
    view.rerender(section({ section: 'inventory', action: 'filter-stock', status: 'Out of stock' }, onIntentHandled));
    expect((screen.getByRole('searchbox', { name: 'Search inventory' }) as HTMLInputElement).value).toBe('');
    await waitFor(() => expect(lastQuery()).toMatchObject({ status: 'Out of stock', categoryId: 'c1' }));
  });

  it('"Clear" of the attention chip drops the SKU set and keeps the tab', async () => {
    await openSection({ section: 'inventory', action: 'filter-attention', skus: ['SKU-01'] });
    fireEvent.click(screen.getByRole('tab', { name: /Low stock/ }));
    fireEvent.click(screen.getByRole('button', { name: 'Clear the needing attention filter' }));
    await waitFor(() => expect(lastQuery()).not.toHaveProperty('skus'));
    expect(lastQuery()).toMatchObject({ status: 'Low stock' });
  });

  it('applies an intent once when the shell re-renders with a new callback before dropping it', async () => {
    const intent: SectionIntent = { section: 'inventory', action: 'add-product' };
    const view = await openSection(intent);
    view.rerender(section(intent, vi.fn()));
    fireEvent.click(await screen.findByRole('button', { name: 'Close' }));
    expect(screen.queryByRole('dialog', { name: 'Not available yet' })).toBeNull();
  });
});

describe('filters', () => {
  it('offers the zones of the page’s shelves in demo mode and sends the chosen one', async () => {
    fake = fakeProductsService([
      product('A-1', { location: ' A-01 ' }),
      product('B-1', { location: 'B-07' }),
      product('A-2', { location: 'A-03' }),
      product('NONE', { location: '  ' }),
    ]);
    await openSection(null, vi.fn(), 'Product A-1');
    const zone = screen.getByRole('combobox', { name: 'Warehouse zone' });
    expect([...zone.querySelectorAll('option')].map((option) => option.textContent)).toEqual(['All zones', 'Zone A', 'Zone B']);
    fireEvent.change(zone, { target: { value: 'B' } });
    await waitFor(() => expect(lastQuery()).toMatchObject({ location: 'B', page: 1 }));
    expect(screen.getByRole('button', { name: 'Clear filters' })).toBeTruthy();
  });

  it('shows the failure in place of the table and keeps the metrics', async () => {
    await openSection();
    fake.search.mockRejectedValueOnce(new ProductError('UNAVAILABLE', productMessage('unreachable')));
    fireEvent.click(screen.getByRole('tab', { name: /Low stock/ }));
    expect(await screen.findByText('Inventory could not be loaded')).toBeTruthy();
    expect(screen.getByText('Products service is unreachable.')).toBeTruthy();
    expect(screen.getByRole('tab', { name: /All products/ }).textContent).toContain('25');
  });
});

describe('sorting by a header', () => {
  it.each<[string, number, string, string]>([
    ['Price', 1, 'price_asc', 'ascending'],
    ['Price', 2, 'price_desc', 'descending'],
    ['Price', 3, 'price_asc', 'ascending'],
    ['Updated', 1, 'updated', 'descending'],
    ['Updated', 2, 'updated_asc', 'ascending'],
    ['Product', 1, 'name_desc', 'descending'],
  ])('%s clicked %i times sorts by %s', async (header, clicks, sort, direction) => {
    await openSection();
    for (let click = 0; click < clicks; click += 1) {
      fireEvent.click(screen.getByRole('button', { name: header }));
      await act(async () => {});
    }
    await waitFor(() => expect(lastQuery()?.sort).toBe(sort));
    expect(screen.getByRole('columnheader', { name: header }).getAttribute('aria-sort')).toBe(direction);
  });
});

async function openDeleteDialog(sku = 'SKU-01') {
  fireEvent.click(screen.getByRole('button', { name: `More actions for Product ${sku}` }));
  fireEvent.click(screen.getByRole('menuitem', { name: /Delete product/ }));
  return screen.findByRole('alertdialog', { name: 'Delete product?' });
}

describe('deleting a product', () => {
  it('deletes once, however often Delete is pressed, then reloads and says so', async () => {
    await openSection();
    const dialog = await openDeleteDialog();
    const confirm = within(dialog).getByRole('button', { name: 'Delete product' });
    const loadsBefore = fake.search.mock.calls.length;
    fireEvent.click(confirm);
    fireEvent.click(confirm);
    expect((await screen.findByRole('status')).textContent).toContain('Product SKU-01 deleted.');
    expect(fake.delete).toHaveBeenCalledTimes(1);
    expect(fake.delete).toHaveBeenCalledWith('SKU-01');
    expect(screen.queryByRole('alertdialog')).toBeNull();
    await waitFor(() => expect(fake.search.mock.calls.length).toBeGreaterThan(loadsBefore));
  });

  it.each<[string, Error, string]>([
    ['with the reason', new ProductError('NOT_FOUND', productMessage('noProductWithSku', { sku: 'SKU-01' })), 'Product SKU-01 could not be deleted: No product with SKU SKU-01'],
    ['without one', new Error(''), 'Product SKU-01 could not be deleted.'],
  ])('a failure is shown %s and the dialog stays open', async (_name, failure, text) => {
    fake.delete.mockRejectedValueOnce(failure);
    await openSection();
    const dialog = await openDeleteDialog();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Delete product' }));
    expect((await screen.findByRole('alert')).textContent).toContain(text);
    expect(screen.getByRole('alertdialog')).toBeTruthy();
    expect(within(dialog).getByRole('button', { name: 'Delete product' })).toHaveProperty('disabled', false);
  });

  it('Escape leaves the confirmation open; Cancel and a press on the overlay close it without deleting, focus back on the menu button', async () => {
    await openSection();
    const opener = screen.getByRole('button', { name: 'More actions for Product SKU-01' });
    const first = await openDeleteDialog();
    fireEvent.keyDown(within(first).getByRole('button', { name: 'Cancel' }), { key: 'Escape' });
    expect(screen.getByRole('alertdialog')).toBeTruthy();
    fireEvent.click(within(first).getByRole('button', { name: 'Cancel' }));
    expect(screen.queryByRole('alertdialog')).toBeNull();
    await waitFor(() => expect(document.activeElement).toBe(opener));
    const dialog = await openDeleteDialog();
    fireEvent.mouseDown(dialog.parentElement as HTMLElement);
    expect(screen.queryByRole('alertdialog')).toBeNull();
    expect(fake.delete).not.toHaveBeenCalled();
  });
});

describe('the scanner', () => {
  it.each<[string, boolean, string | null]>([
    ['a product still there filters the list to it', true, 'SKU-03'],
    ['a product deleted meanwhile says it is gone and keeps the list', false, null],
  ])('"Show in inventory": %s', async (_title, stillThere, query) => {
    await openSection();
    fireEvent.click(screen.getByRole('button', { name: 'Scan product' }));
    const scanner = await screen.findByRole('dialog', { name: /Scan/ });
    fireEvent.click(within(scanner).getByRole('tab', { name: /Type|Keyboard|Manual/ }));
    const field = within(scanner).getByRole('textbox');
    fireEvent.change(field, { target: { value: 'SKU-03' } });
    fireEvent.keyDown(field, { key: 'Enter' });
    const show = await within(scanner).findByRole('button', { name: 'Show in inventory' });
    if (!stillThere) fake.getBySku.mockResolvedValueOnce(null);
    const searchesBefore = fake.search.mock.calls.length;
    fireEvent.click(show);
    if (query) {
      await waitFor(() => expect(fake.search.mock.calls.length).toBeGreaterThan(searchesBefore));
      expect(lastQuery()).toMatchObject({ query, page: 1 });
      return;
    }
    expect((await screen.findByRole('alert')).textContent).toContain('That product is no longer in the inventory.');
    expect(fake.search.mock.calls.length).toBe(searchesBefore);
  });
});

describe('row action menu', () => {
  const openMenu = async (item: Product) => {
    fake = fakeProductsService([item, ...PAGE.slice(1)]);
    await openSection(null, vi.fn(), item.name);
    fireEvent.click(screen.getByRole('button', { name: `More actions for ${item.name}` }));
    return screen.getByRole('menu');
  };

  it('moves focus with the arrow keys, wrapping, and Tab closes it onto its button', async () => {
    const menu = await openMenu(PAGE[0]);
    const items = within(menu).getAllByRole('menuitem');
    expect(document.activeElement).toBe(items[0]);
    fireEvent.keyDown(menu, { key: 'ArrowUp' });
    expect(document.activeElement).toBe(items.at(-1));
    fireEvent.keyDown(menu, { key: 'ArrowDown' });
    expect(document.activeElement).toBe(items[0]);
    fireEvent.keyDown(menu, { key: 'End' });
    expect(document.activeElement).toBe(items.at(-1));
    fireEvent.keyDown(menu, { key: 'Tab' });
    expect(screen.queryByRole('menu')).toBeNull();
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'More actions for Product SKU-01' }));
  });

  it.each<[string, Product, InventoryTransit['status'], string]>([
    ['no units', product('EMPTY', { quantity: 0, name: 'Empty one' }), 'ready', 'No available units to move.'],
    ['no transit data', product('FULL', { name: 'Full one' }), 'error', 'Transit couldn’t be loaded. Try again later.'],
  ])('Move is disabled with %s', async (_name, item, status, reason) => {
    transit = transitOf(status);
    const menu = await openMenu(item);
    const move = within(menu).getByRole('menuitem', { name: /Move to transit/ });
    expect(move.getAttribute('aria-disabled')).toBe('true');
    expect(move.textContent).toContain(reason);
    fireEvent.click(move);
    expect(screen.getByRole('menu')).toBeTruthy();
  });

  it('a second click on the same button closes it; another row moves it there', async () => {
    await openSection();
    const first = screen.getByRole('button', { name: 'More actions for Product SKU-01' });
    const second = screen.getByRole('button', { name: 'More actions for Product SKU-02' });
    fireEvent.click(first);
    expect(first.getAttribute('aria-expanded')).toBe('true');
    fireEvent.mouseDown(first);
    fireEvent.click(first);
    expect(screen.queryByRole('menu')).toBeNull();
    fireEvent.click(first);
    fireEvent.mouseDown(second);
    fireEvent.click(second);
    expect(screen.getByRole('menu', { name: 'Actions for Product SKU-02' })).toBeTruthy();
    act(() => window.dispatchEvent(new Event('resize')));
    expect(screen.queryByRole('menu')).toBeNull();
  });
});
