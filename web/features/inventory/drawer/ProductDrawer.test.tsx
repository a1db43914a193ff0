import { fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { ConfirmProvider } from '../../../core/ui/ConfirmProvider';
import { LocalProducts } from '../api/LocalProducts';
import type { CatalogLookup } from '../catalog/CatalogLookup';
import { ProductLookupError } from '../catalog/ProductLookupError';
import type { Product } from '../model/Product';
import { ProductDrawer, type ProductDrawerProps } from './ProductDrawer';

const EDITED: Product = {
  id: 'p-1',
  sku: 'QMH-1042',
  name: 'Cordless Impact Driver',
  category: 'Power tools',
  quantity: 18,
  reorderPoint: 5,
  location: 'A-1',
  status: 'In stock',
  updatedAt: '2026-09-25',
  unitPrice: 100,
  taxable: true,
};

function openDrawer(props: Partial<ProductDrawerProps> = {}) {
  const onSave = vi.fn(async () => undefined);
  const onClose = vi.fn();
  render(
    <ConfirmProvider>
      <ProductDrawer open onClose={onClose} onSave={onSave} existingSkus={['QMH-2310']} categories={['Power tools']} {...props} />
    </ConfirmProvider>,
  );
  return { onSave, onClose, drawer: screen.getByRole('dialog', { name: props.product ? 'Edit product' : 'Add product' }) };
}

beforeAll(() => {
  // The form scrolls its first invalid field into view; jsdom has no layout.
  Element.prototype.scrollIntoView = vi.fn();
});

const field = (name: string) => screen.getByRole('textbox', { name });

describe('ProductDrawer', () => {
  it.each<{ title: string; lookup: CatalogLookup; status: string }>([
    { title: 'no match', lookup: { findByCode: async () => null }, status: 'No product was found for that barcode. Enter the details yourself.' },
    {
      title: 'a refused code',
      lookup: { findByCode: async () => Promise.reject(new ProductLookupError('INVALID', 'bad')) },
      status: 'Enter a barcode of 8 to 14 digits (UPC, EAN or GTIN).',
    },
    {
      title: 'a catalogue that fails',
      lookup: { findByCode: async () => Promise.reject(new Error('down')) },
      status: 'The product catalog is unavailable. Try again or enter details manually.',
    },
  ])('lookup status: $title', async ({ lookup, status }) => {
    openDrawer({ lookupService: lookup });
    await userEvent.type(screen.getByRole('textbox', { name: 'Barcode' }), '12345678{Enter}');
    expect(await screen.findByText(status)).toBeTruthy();
  });

  it('fills from the catalogue around a typed name and saves the record upper-cased', async () => {
    const { onSave, onClose } = openDrawer();
    await userEvent.type(field('Product name'), 'My driver');
    await userEvent.type(screen.getByRole('textbox', { name: 'Barcode' }), '885911425315');
    fireEvent.click(screen.getByRole('button', { name: 'Find product' }));
    expect(await screen.findByText('Details found in Demo product catalog. Review them before saving.')).toBeTruthy();
    expect((field('Product name') as HTMLInputElement).value).toBe('My driver');
    expect((field('Model number') as HTMLInputElement).value).toBe('DCF887B');
    expect((screen.getByRole('combobox', { name: 'Category' }) as HTMLSelectElement).value).toBe('Power tools');

    await userEvent.type(field('SKU'), 'new-1');
    fireEvent.click(screen.getByRole('button', { name: 'Create product' }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(onSave).toHaveBeenCalledWith(expect.objectContaining({ name: 'My driver', sku: 'NEW-1', unitPrice: 149, category: 'Power tools' }), undefined);
  });

  it('refuses a SKU of the page in any letter case and focuses the first invalid field', async () => {
    const { onSave } = openDrawer();
    await userEvent.type(field('SKU'), 'qmh-2310');
    fireEvent.click(screen.getByRole('button', { name: 'Create product' }));
    expect(await screen.findByText('Another product already uses this SKU.')).toBeTruthy();
    expect(screen.getByText('Enter the product name.')).toBeTruthy();
    await waitFor(() => expect(document.activeElement).toBe(field('Product name')));
    expect(onSave).not.toHaveBeenCalled();
  });

  it('keeps every entry and shows the failure of a rejected save', async () => {
    const onSave = vi.fn(async () => Promise.reject(new Error('Another product already uses the SKU QMH-9.')));
    openDrawer({ product: EDITED, onSave });
    fireEvent.click(screen.getByRole('button', { name: 'Save changes' }));
    expect((await screen.findByRole('alert')).textContent).toBe('Another product already uses the SKU QMH-9.');
    expect((field('Product name') as HTMLInputElement).value).toBe('Cordless Impact Driver');
  });

  it('saves with the version the edit started from, even after the list reloaded the product', async () => {
    const onSave = vi.fn(async () => undefined);
    const drawer = (rowVersion: number) => (
      <ConfirmProvider>
        <ProductDrawer open onClose={vi.fn()} onSave={onSave} existingSkus={[]} categories={['Power tools']} product={{ ...EDITED, rowVersion }} />
      </ConfirmProvider>
    );
    const { rerender } = render(drawer(4));
    rerender(drawer(5));
    fireEvent.click(screen.getByRole('button', { name: 'Save changes' }));
    await waitFor(() => expect(onSave).toHaveBeenCalledWith(expect.objectContaining({ sku: 'QMH-1042', rowVersion: 4 }), undefined));
  });

  it('a product changed by someone else meanwhile is not overwritten: the conflict is shown and the edits stay', async () => {
    localStorage.clear();
    const products = new LocalProducts('main', [{ ...EDITED, rowVersion: 4 }]);
    const opened = (await products.getBySku(EDITED.sku))!;
    const { onClose } = openDrawer({ product: opened, onSave: async (input) => void (await products.update(EDITED.sku, input)) });
    await products.update(EDITED.sku, { ...opened, reorderPoint: 10 });
    await userEvent.type(field('Color'), 'Red');
    fireEvent.click(screen.getByRole('button', { name: 'Save changes' }));
    expect((await screen.findByRole('alert')).textContent).toBe('This record changed since you opened it. Reload it and try again.');
    expect((field('Color') as HTMLInputElement).value).toBe('Red');
    expect(onClose).not.toHaveBeenCalled();
    expect(await products.getBySku(EDITED.sku)).toMatchObject({ reorderPoint: 10, rowVersion: 5 });
    expect((await products.getBySku(EDITED.sku))?.color).toBeUndefined();
  });

  it('leaving the page while a save is under way asks first, and only then', async () => {
    let finish = () => {};
    const onSave = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    openDrawer({ product: EDITED, onSave });
    const leave = () => {
      const event = new Event('beforeunload', { cancelable: true });
      window.dispatchEvent(event);
      return event.defaultPrevented;
    };
    expect(leave()).toBe(false);
    fireEvent.click(screen.getByRole('button', { name: 'Save changes' }));
    await screen.findByRole('button', { name: 'Saving…' });
    expect(leave()).toBe(true);
    finish();
    await waitFor(() => expect(leave()).toBe(false));
  });

  it.each<{ title: string; edit: boolean; asks: boolean }>([
    { title: 'without changes it closes at once', edit: false, asks: false },
    { title: 'with changes it asks first', edit: true, asks: true },
  ])('Escape: $title', async ({ edit, asks }) => {
    const { onClose, drawer } = openDrawer({ product: EDITED });
    if (edit) await userEvent.type(field('Color'), 'Red');
    fireEvent.keyDown(within(drawer).getByRole('button', { name: 'Close' }), { key: 'Escape' });
    if (!asks) {
      expect(onClose).toHaveBeenCalled();
      return;
    }
    const prompt = await screen.findByRole('alertdialog');
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(within(prompt).getByRole('button', { name: 'Discard' }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
  });
});
