import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { Product } from '../model/Product';
import { BarcodeScanner, type BarcodeScannerProps } from './BarcodeScanner';

const product = (sku: string, name: string, quantity: number, barcode?: string): Product => ({
  sku,
  name,
  quantity,
  barcode,
  category: 'Tools',
  location: '',
  status: quantity > 0 ? 'In stock' : 'Out of stock',
  updatedAt: '',
  taxable: true,
  unitPrice: 10,
});
const DRIVER = product('QMH-1042', 'Cordless Impact Driver', 18, '012345678905');
const LIGHT = product('QMH-2310', 'Industrial LED Work Light', 0);

function openScanner(props: Partial<BarcodeScannerProps> = {}) {
  const onClose = vi.fn();
  render(<BarcodeScanner open onClose={onClose} {...props} />);
  fireEvent.click(screen.getByRole('tab', { name: 'Manual entry' }));
  return { onClose, search: screen.getByRole('textbox', { name: 'Enter barcode or SKU' }) };
}

async function searchFor(field: HTMLElement, code: string) {
  await userEvent.clear(field);
  await userEvent.type(field, `${code}{Enter}`);
}

describe('BarcodeScanner', () => {
  it('shows a failed lookup, ends the search and takes the next one', async () => {
    const lookup = vi.fn<(code: string) => Promise<Product | null>>().mockRejectedValueOnce(new Error('Products service is unreachable.')).mockResolvedValueOnce(DRIVER);
    const { search } = openScanner({ lookup });
    await searchFor(search, 'QMH-1042');
    expect(await screen.findByRole('alert')).toHaveProperty('textContent', 'The search did not finish: Products service is unreachable.');
    const button = screen.getByRole('button', { name: 'Search' });
    expect((button as HTMLButtonElement).disabled).toBe(false);

    fireEvent.click(button);
    expect(await screen.findByText('Cordless Impact Driver')).toBeTruthy();
    expect(screen.queryByRole('alert')).toBeNull();
    expect(lookup).toHaveBeenCalledTimes(2);
  });

  it.each<{ title: string; props: Partial<BarcodeScannerProps>; code: string; shows: RegExp | string; receiveForm: boolean }>([
    { title: 'a catalogue product by a word of its name', props: { catalog: [LIGHT, DRIVER] }, code: 'impact', shows: 'Cordless Impact Driver', receiveForm: false },
    { title: 'a catalogue miss without receiving', props: { catalog: [DRIVER] }, code: 'ABC', shows: 'No product matched that barcode or SKU.', receiveForm: false },
    {
      title: 'a text miss with receiving offered',
      props: { catalog: [DRIVER], onReceive: vi.fn() },
      code: 'ABC',
      shows: /To receive new stock, scan its barcode/,
      receiveForm: false,
    },
    { title: 'a 13-digit miss with receiving', props: { catalog: [DRIVER], onReceive: vi.fn() }, code: '4006381333931', shows: /is not in your inventory yet/, receiveForm: true },
    { title: 'a 13-digit miss without receiving', props: { catalog: [DRIVER] }, code: '4006381333931', shows: 'No product matched that barcode or SKU.', receiveForm: false },
  ])('$title', async ({ props, code, shows, receiveForm }) => {
    const { search } = openScanner(props);
    await searchFor(search, code);
    expect(await screen.findByText(shows)).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Receive into inventory' }) !== null).toBe(receiveForm);
  });

  it('receives a new code with its SKU upper-cased, then closes', async () => {
    const onReceive = vi.fn(async () => undefined);
    const { search, onClose } = openScanner({ catalog: [], onReceive });
    await searchFor(search, '4006381333931');
    await userEvent.type(await screen.findByRole('textbox', { name: 'SKU' }), 'qmh-2000');
    await userEvent.type(screen.getByRole('spinbutton', { name: 'Price' }), '0');
    fireEvent.click(screen.getByRole('button', { name: 'Receive into inventory' }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(onReceive).toHaveBeenCalledWith({ upc: '4006381333931', sku: 'QMH-2000', condition: 'NEW', price: 0, quantity: 1 });
  });

  it.each<{ kind: 'add' | 'show'; found: Product; enabled: boolean }>([
    { kind: 'add', found: LIGHT, enabled: false },
    { kind: 'add', found: DRIVER, enabled: true },
    { kind: 'show', found: LIGHT, enabled: true },
  ])('the $kind action on $found.name is enabled: $enabled', async ({ kind, found, enabled }) => {
    const onAdd = vi.fn();
    const { search, onClose } = openScanner({ catalog: [found], actionKind: kind, actionLabel: 'Act', onAdd });
    await searchFor(search, found.sku);
    const action = (await screen.findByRole('button', { name: 'Act' })) as HTMLButtonElement;
    expect(action.disabled).toBe(!enabled);
    if (!enabled) return;
    fireEvent.click(action);
    expect(onAdd).toHaveBeenCalledWith(found.sku);
    expect(onClose).toHaveBeenCalled();
  });
});
