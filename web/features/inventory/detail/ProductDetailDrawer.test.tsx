import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Store } from '../../../core/session/Store';
import { StoreContext } from '../../../core/session/storeContextValue';
import { ConfirmProvider } from '../../../core/ui/ConfirmProvider';
import type { Product } from '../model/Product';
import { aProduct } from '../api/testing/aProduct';
import { fakeSerialService } from '../api/testing/fakeSerialService';
import { ProductDetailDrawer, type ProductDetailDrawerProps } from './ProductDetailDrawer';

const store = (id: string, name: string, extra: Partial<Store> = {}): Store => ({
  id,
  name,
  shortName: name,
  location: '',
  warehouse: 'Central',
  inventoryFactor: 1,
  revenueFactor: 1,
  ...extra,
});

const API_STORES = [store('loc-1', 'Main Street', { apiLocationId: 'loc-1', isPrimary: true }), store('loc-2', 'Harbor', { apiLocationId: 'loc-2' })];

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function renderDrawer(product: Product | null, props: Partial<ProductDetailDrawerProps> = {}, stores: Store[] = [store('demo', 'Demo store')], serials: string[] = []) {
  const { repository, service } = fakeSerialService({ [product?.sku ?? '']: serials });
  const handlers = {
    onClose: vi.fn(),
    onEdit: vi.fn(),
    onMoveToTransit: vi.fn(),
    onLabels: vi.fn(),
    onPdf: vi.fn(),
    onDelete: vi.fn(),
  };
  const ui = (shown: Product | null) => (
    <StoreContext.Provider value={{ stores, currentStore: stores[0], setCurrentStoreId: () => {}, loading: false, error: false, reload: () => {} }}>
      <ConfirmProvider>
        <ProductDetailDrawer product={shown} inTransit={0} transitStatus="ready" repository={repository} {...handlers} {...props} />
      </ConfirmProvider>
    </StoreContext.Provider>
  );
  const view = render(ui(product));
  return { ...handlers, service, rerender: (next: Product | null) => view.rerender(ui(next)) };
}

const detailValue = (label: string) => screen.getByText(label, { selector: 'dt' }).nextElementSibling!.textContent;

describe('ProductDetailDrawer', () => {
  it('stays in the page hidden and empty while closed', () => {
    renderDrawer(null);
    const panel = document.querySelector('aside.inventory-drawer')!;
    expect(panel.getAttribute('aria-hidden')).toBe('true');
    expect(panel.getAttribute('role')).toBeNull();
    expect(panel.childElementCount).toBe(0);
    expect(document.querySelector('.inventory-drawer-backdrop.visible')).toBeNull();
  });

  it.each([
    { product: { unitPrice: 100, cost: 120 }, margin: 'Selling below cost (-20%)', price: '$100.00', cost: '$120.00' },
    { product: { unitPrice: 80, cost: 50 }, margin: '38%', price: '$80.00', cost: '$50.00' },
    { product: { unitPrice: 0, cost: 5 }, margin: null, price: '$0.00', cost: '$5.00' },
    { product: { unitPrice: 10 }, margin: null, price: '$10.00', cost: 'Not recorded' },
    { product: {}, margin: null, price: 'Not specified', cost: 'Not recorded' },
  ])('shows price $price, cost $cost and margin $margin', ({ product, margin, price, cost }) => {
    renderDrawer(aProduct(product));
    expect(detailValue('Price')).toBe(price);
    expect(detailValue('Cost')).toBe(cost);
    if (margin === null) expect(screen.queryByText('Margin')).toBeNull();
    else expect(detailValue('Margin')).toBe(margin);
  });

  it('says Not specified for blank fields and 0 for a missing reorder point', () => {
    renderDrawer(aProduct({ location: '   ', brand: '' }));
    expect(detailValue('Shelf / bin')).toBe('Not specified');
    expect(detailValue('Brand')).toBe('Not specified');
    expect(detailValue('Reorder point')).toBe('0');
  });

  it('splits stock by location only with several API locations', () => {
    const product = aProduct({ quantity: 4, totalQuantity: 9, stockByLocation: { 'loc-1': 4, 'loc-2': 5 } });
    renderDrawer(product, { inTransit: 2 }, API_STORES);
    expect(screen.getByText('Available at Main Street')).toBeTruthy();
    expect(screen.getByText('Total units').nextElementSibling!.textContent).toBe('11');
    expect(detailValue('Main Street (primary)')).toBe('4');
    expect(detailValue('Harbor')).toBe('5');
  });

  it('reads plain Available with one API location', () => {
    renderDrawer(aProduct({ stockByLocation: { 'loc-1': 3 } }), {}, API_STORES.slice(0, 1));
    expect(screen.getByText('Available')).toBeTruthy();
    expect(screen.queryByText('Stock by location')).toBeNull();
  });

  it('disables Move to transit without units and says why; no generate button then', async () => {
    renderDrawer(aProduct({ quantity: 0, status: 'Out of stock' }));
    const move = screen.getByRole('button', { name: 'Move to transit' });
    expect(move).toHaveProperty('disabled', true);
    const note = document.getElementById(move.getAttribute('aria-describedby')!)!;
    expect(note.textContent).toMatch(/^Move to transit is unavailable: /);
    expect(screen.getByText('No sellable units left.')).toBeTruthy();
    await screen.findByText(/No serials registered/);
    expect(screen.queryByRole('button', { name: /^Generate/ })).toBeNull();
  });

  it('disables Transfer stock for a product the server does not have yet', () => {
    renderDrawer(aProduct(), { canTransfer: true, onTransfer: vi.fn() });
    const transfer = screen.getByRole('button', { name: 'Transfer stock' });
    expect(transfer).toHaveProperty('disabled', true);
    expect(document.getElementById(transfer.getAttribute('aria-describedby')!)!.textContent).toBe(
      'Transfer stock is unavailable: This product isn’t saved to the server yet.',
    );
  });

  it.each([
    { props: {}, shown: [] as string[] },
    { props: { onReceive: vi.fn() }, shown: ['Receive units'] },
    { props: { onTransfer: vi.fn() }, shown: [] },
    { props: { onTransfer: vi.fn(), canTransfer: true }, shown: ['Transfer stock'] },
  ])('shows the optional actions $shown', ({ props, shown }) => {
    renderDrawer(aProduct({ id: 'p1' }), props);
    const names = within(document.querySelector('.inventory-drawer-actions') as HTMLElement)
      .getAllByRole('button')
      .map((button) => button.textContent);
    expect(names.filter((name) => name === 'Receive units' || name === 'Transfer stock')).toEqual(shown);
  });

  it('generates the missing serials and then hides the button', async () => {
    const { service } = renderDrawer(aProduct({ quantity: 5 }), {}, undefined, ['A', 'B']);
    fireEvent.click(await screen.findByRole('button', { name: 'Generate 3 serials for the units without one' }));
    await waitFor(() => expect(screen.getByText('Unit serial numbers (5)')).toBeTruthy());
    expect(service.generateSerials).toHaveBeenCalledWith(expect.anything(), 3);
    expect(screen.queryByRole('button', { name: /^Generate/ })).toBeNull();
  });

  it('retires a serial only after the danger confirmation, and Escape there leaves the drawer open', async () => {
    const { onClose, service } = renderDrawer(aProduct(), {}, undefined, ['A', 'B']);
    fireEvent.click(await screen.findByRole('button', { name: 'Retire serial A' }));
    const prompt = await screen.findByRole('alertdialog');
    expect(within(prompt).getByText('Retire serial A?')).toBeTruthy();
    expect(prompt.contains(document.activeElement)).toBe(true);
    // Pressed where the focus is: in the confirmation.
    fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
    expect(onClose).not.toHaveBeenCalled();
    await waitFor(() => expect(screen.queryByRole('alertdialog')).toBeNull());
    expect(service.retireSerial).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: 'Retire serial A' }));
    fireEvent.click(within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Retire serial' }));
    await waitFor(() => expect(screen.queryByText('A', { selector: 'code' })).toBeNull());
    expect(service.retireSerial).toHaveBeenCalledWith(expect.anything(), 'QMH-1042#0');
  });

  it('marks the copied serial for 1.5 s after the last move of the mark', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText: vi.fn(async () => {}) } });
    renderDrawer(aProduct(), {}, undefined, ['A', 'B']);
    await act(async () => {});
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Copy serial A' })));
    expect(screen.getByRole('button', { name: 'Serial A copied' }).className).toContain('is-copied');
    await act(async () => vi.advanceTimersByTime(1000));
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Copy serial B' })));
    expect(screen.getByRole('button', { name: 'Copy serial A' })).toBeTruthy();
    await act(async () => vi.advanceTimersByTime(1400));
    expect(screen.getByRole('button', { name: 'Serial B copied' })).toBeTruthy();
    expect(document.querySelector('.inventory-serials-live')!.textContent).toBe('Copied');
    await act(async () => vi.advanceTimersByTime(100));
    expect(screen.getByRole('button', { name: 'Copy serial B' })).toBeTruthy();
  });

  it('shows the copy failure until a later copy works', async () => {
    const writeText = vi.fn().mockRejectedValueOnce(new Error('denied')).mockResolvedValue(undefined);
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText } });
    document.execCommand = vi.fn(() => false);
    renderDrawer(aProduct(), {}, undefined, ['A']);
    fireEvent.click(await screen.findByRole('button', { name: 'Copy serial A' }));
    expect(await screen.findByText('Could not copy the serial. Select it and copy it by hand.')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Copy serial A' }));
    await waitFor(() => expect(screen.queryByText(/Could not copy/)).toBeNull());
  });

  it('keeps the PDF button usable after a failed PDF, and starts one PDF at a time', async () => {
    let fail!: (reason: unknown) => void;
    const onPdf = vi.fn(() => new Promise((_, reject) => (fail = reject)));
    renderDrawer(aProduct(), { onPdf });
    fireEvent.click(screen.getByRole('button', { name: 'PDF' }));
    const preparing = screen.getByRole('button', { name: 'Preparing…' });
    expect(preparing).toHaveProperty('disabled', true);
    fireEvent.click(preparing);
    await act(async () => fail(new Error('engine failed')));
    expect(screen.getByRole('button', { name: 'PDF' })).toHaveProperty('disabled', false);
    expect(onPdf).toHaveBeenCalledTimes(1);
  });

  it.each([
    { product: { imageUrl: 'a.png', imageUrls: [] }, images: 1, thumbs: 0 },
    { product: { imageUrl: 'a.png', imageUrls: ['a.png', 'b.png', 'c.png'] }, images: 1, thumbs: 3 },
    { product: {}, images: 0, thumbs: 0 },
  ])('shows $images large image and $thumbs thumbnails', ({ product, images, thumbs }) => {
    renderDrawer(aProduct(product));
    expect(document.querySelectorAll('.inventory-drawer-image')).toHaveLength(images);
    expect(document.querySelectorAll('.inventory-drawer-thumb')).toHaveLength(thumbs);
  });

  it('opens the viewer on the chosen thumbnail; Escape closes only the viewer, and another product starts on its first image', () => {
    const { onClose, rerender } = renderDrawer(aProduct({ imageUrls: ['a.png', 'b.png'] }));
    fireEvent.click(screen.getByRole('button', { name: 'Show image 2' }));
    expect(screen.getByRole('button', { name: 'Show image 2' }).getAttribute('aria-pressed')).toBe('true');
    fireEvent.click(screen.getByRole('button', { name: 'View larger image' }));
    const viewer = screen.getByRole('dialog', { name: 'Product image viewer' });
    expect(within(viewer).getByText('2 / 2')).toBeTruthy();
    fireEvent.keyDown(document.activeElement!, { key: 'ArrowRight' });
    expect(within(viewer).getByText('1 / 2 · primary')).toBeTruthy();
    fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
    expect(screen.queryByRole('dialog', { name: 'Product image viewer' })).toBeNull();
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: 'Show image 2' }));
    rerender(aProduct({ sku: 'QMH-2', imageUrls: ['c.png', 'd.png'] }));
    expect(screen.getByRole('button', { name: 'Show image 1' }).getAttribute('aria-pressed')).toBe('true');
  });

  it('reports the action choices with the SKU and closes from the backdrop, the button and Escape', () => {
    const handlers = renderDrawer(aProduct({ id: 'p1' }), { onReceive: vi.fn() });
    fireEvent.click(screen.getByRole('button', { name: 'Edit' }));
    fireEvent.click(screen.getByRole('button', { name: 'Print labels' }));
    fireEvent.click(screen.getByRole('button', { name: 'Delete product' }));
    expect(handlers.onEdit).toHaveBeenCalledWith('QMH-1042');
    expect(handlers.onLabels).toHaveBeenCalledWith('QMH-1042');
    expect(handlers.onDelete).toHaveBeenCalledWith(expect.objectContaining({ sku: 'QMH-1042' }));
    fireEvent.click(document.querySelector('.inventory-drawer-backdrop')!);
    fireEvent.click(screen.getByRole('button', { name: 'Close product' }));
    fireEvent.keyDown(screen.getByRole('dialog'), { key: 'Escape' });
    expect(handlers.onClose).toHaveBeenCalledTimes(3);
  });
});
