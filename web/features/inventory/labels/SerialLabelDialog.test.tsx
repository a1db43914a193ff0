import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import { aProduct } from '../api/testing/aProduct';
import { fakeSerialService } from '../api/testing/fakeSerialService';
import { LABEL_FORMAT_KEY } from './labelFormatStorage';
import { SerialLabelDialog } from './SerialLabelDialog';
import { saveSerialLabelSet } from './saveSerialLabelSet';
import type { SerialLabelSet } from './SerialLabelSet';

afterEach(() => localStorage.clear());

function renderDialog(serials: string[], quantity = serials.length) {
  const { service, repository } = fakeSerialService({ 'QMH-1042': serials });
  const onPrint = vi.fn();
  const onClose = vi.fn();
  render(
    <SerialLabelDialog product={aProduct({ quantity, serialNumber: ' MS-77 ' })} storeId="store-1" repository={repository} onClose={onClose} onPrint={onPrint} />,
  );
  return { service, onPrint, onClose };
}

const countField = () => screen.getByLabelText('Labels to print') as HTMLInputElement;
const printButton = () => screen.getByRole('button', { name: 'Print labels' });
const history = () => new WorkspaceStore('store-1').read().serialLabels as SerialLabelSet[];

describe('SerialLabelDialog', () => {
  it('renders nothing without a product', () => {
    const { container } = render(<SerialLabelDialog product={null} storeId="s" repository={fakeSerialService().repository} onClose={() => {}} />);
    expect(container.innerHTML).toBe('');
  });

  it('selects every serial once loaded, and prints the first count of them', async () => {
    const { onPrint } = renderDialog(['S-1', 'S-2', 'S-3', 'S-4']);
    await waitFor(() => expect(countField().value).toBe('4'));
    expect(screen.getByText('4 of 4 units')).toBeTruthy();
    fireEvent.change(countField(), { target: { value: '2.7' } });
    expect(countField().value).toBe('2');
    fireEvent.click(printButton());
    const html = onPrint.mock.calls[0][0] as string;
    const doc = new DOMParser().parseFromString(html, 'text/html');
    expect([...doc.querySelectorAll('article.label b')].map((b) => b.textContent)).toEqual(['S-1', 'S-2']);
    expect(history()[0]).toMatchObject({ sku: 'QMH-1042', modelSerial: 'MS-77', serialNumbers: ['S-1', 'S-2'], barcode: 'QMH-1042' });
  });

  it.each([
    { typed: '99', value: '4', printed: '4 of 4 units' },
    { typed: '', value: '', printed: '0 of 4 units' },
    { typed: '-3', value: '', printed: '0 of 4 units' },
    { typed: 'e', value: '', printed: '0 of 4 units' },
  ])('reads a typed count of $typed as $value', async ({ typed, value, printed }) => {
    renderDialog(['S-1', 'S-2', 'S-3', 'S-4']);
    await waitFor(() => expect(countField().value).toBe('4'));
    fireEvent.change(countField(), { target: { value: typed } });
    expect(countField().value).toBe(value);
    expect(screen.getByText(printed)).toBeTruthy();
    if (value === '') {
      expect(screen.getByText('No labels selected')).toBeTruthy();
      expect(printButton()).toHaveProperty('disabled', true);
    }
  });

  it('offers to generate the missing serials and then selects them all', async () => {
    const { service } = renderDialog(['S-1'], 3);
    const generate = await screen.findByRole('button', { name: 'Generate 2 serials' });
    expect(screen.getByText('2 units have no serial yet, so they can’t be labeled.')).toBeTruthy();
    fireEvent.click(generate);
    await waitFor(() => expect(countField().value).toBe('3'));
    expect(service.generateSerials).toHaveBeenCalledWith(expect.objectContaining({ sku: 'QMH-1042' }), 2);
    expect(screen.queryByRole('button', { name: /Generate/ })).toBeNull();
  });

  it.each([
    { serials: [], quantity: 0, state: 'No units to label' },
    { serials: [], quantity: 2, state: 'No serials yet' },
  ])('shows $state for $quantity units and no serials', async ({ serials, quantity, state }) => {
    renderDialog(serials, quantity);
    expect(await screen.findByText(state)).toBeTruthy();
    expect(countField().disabled).toBe(true);
    expect(printButton()).toHaveProperty('disabled', true);
  });

  it('opens on 80 x 58 mm when the stored format is unknown, and switching to sheets picks and stores the first sheet', async () => {
    localStorage.setItem(LABEL_FORMAT_KEY, 'ql-99');
    renderDialog(Array.from({ length: 11 }, (_, i) => `S-${i}`));
    expect((screen.getByLabelText('Label size') as HTMLSelectElement).value).toBe('80x58');
    fireEvent.change(screen.getByLabelText('Printer'), { target: { value: 'sheet' } });
    expect((screen.getByLabelText('Label size') as HTMLSelectElement).value).toBe('letter-10');
    expect(localStorage.getItem(LABEL_FORMAT_KEY)).toBe('letter-10');
    await waitFor(() => expect(screen.getByText(/— 2 sheets\./)).toBeTruthy());
    expect(screen.getAllByRole('option').map((option) => option.textContent)).toEqual([
      'Label printer',
      'Full page (Letter)',
      '10 per sheet (4 x 2 in)',
      '6 per sheet (4 x 3.33 in)',
    ]);
  });

  it('closes on Escape and on a press on the backdrop itself, not inside the dialog', async () => {
    const { onClose } = renderDialog(['S-1']);
    fireEvent.mouseDown(screen.getByRole('dialog'));
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.mouseDown(screen.getByRole('dialog').parentElement!);
    fireEvent.keyDown(screen.getByRole('dialog'), { key: 'Escape' });
    expect(onClose).toHaveBeenCalledTimes(2);
    await act(async () => {});
  });
});

describe('saveSerialLabelSet', () => {
  const labelSet = (n: number): SerialLabelSet => ({ sku: `SKU-${n}`, modelSerial: '', serialNumbers: ['A'], barcode: 'B', productName: 'P', savedAt: '' });

  it('keeps the newest 100 prints and the other fields of the store', () => {
    new WorkspaceStore('store-1').update(() => ({ products: ['kept'] }));
    for (let n = 1; n <= 101; n += 1) saveSerialLabelSet('store-1', labelSet(n));
    const data = new WorkspaceStore('store-1').read();
    const saved = data.serialLabels as SerialLabelSet[];
    expect(saved).toHaveLength(100);
    expect(saved[0].sku).toBe('SKU-101');
    expect(saved.at(-1)!.sku).toBe('SKU-2');
    expect(data.products).toEqual(['kept']);
  });

  it('lets a storage error reach the caller', () => {
    const storage = { getItem: () => null, setItem: () => { throw new DOMException('full', 'QuotaExceededError'); } } as unknown as Storage;
    expect(() => saveSerialLabelSet('store-1', labelSet(1), storage)).toThrow('full');
  });
});
