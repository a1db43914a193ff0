import { render, screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import type { ClassicReturnReceiptRecord } from '../page/classicReturnTypes';
import { ReturnReceiptCopy } from './ReturnReceiptCopy';

const record = (overrides: Partial<ClassicReturnReceiptRecord> = {}): ClassicReturnReceiptRecord => ({
  id: 'r1',
  return_number: 'rma-2026-0047',
  created_at: '2026-03-05T15:30:00Z',
  action_type: 'return',
  merchandise_status: 'pending-inspection',
  invoice_number: 'INV-2026-0008',
  invoice_date: '2026-03-01',
  customer: { name: 'Ana Reyes', email: 'ana@example.com', phone: '', address: '' },
  line_item: { product_id: 'p1', product_name: 'Cordless Drill', return_quantity: 2, unit_price: 40 },
  exchange_item: null,
  return_reason: 'Too heavy',
  condition_notes: 'Box opened',
  internal_notes: 'Check the battery',
  created_by: 'Sam Staff',
  ...overrides,
});

const copy = (showInternalNotes: boolean, overrides?: Partial<ClassicReturnReceiptRecord>) =>
  render(<ReturnReceiptCopy record={record(overrides)} copyLabel={showInternalNotes ? 'Store Copy' : 'Customer Copy'} watermark="COPY" showInternalNotes={showInternalNotes} />);

describe('a receipt copy', () => {
  it.each([
    ['the store copy shows the internal notes', true, 1],
    ['the customer copy never does', false, 0],
  ])('%s', (_case, store, shown) => {
    copy(store);
    expect(screen.queryAllByText('Check the battery')).toHaveLength(shown);
    screen.getByText(/Too heavy\s+Box opened/);
    screen.getByText('Pending Inspection');
  });

  it('labels the barcode with the number as passed in, and totals the returned line', () => {
    copy(false);
    expect(screen.getByRole('img', { name: 'Return barcode rma-2026-0047' }).textContent).toBe('rma-2026-0047');
    const row = screen.getByRole('row', { name: /Cordless Drill \(Returned\)/ });
    expect(within(row).getAllByRole('cell').map((cell) => cell.textContent)).toEqual(['Cordless Drill (Returned)', '2', '$40.00', '$80.00']);
    screen.getByRole('heading', { name: 'Return Receipt' });
  });

  it('an exchange shows the replacement and the price difference, without money back', () => {
    copy(false, {
      action_type: 'exchange',
      merchandise_status: 'received',
      exchange_item: { product_id: 'p2', product_name: 'Impact Driver', sku: 'ID-9', exchange_quantity: 1, unit_price: 95 },
    });
    screen.getByRole('heading', { name: 'Exchange Receipt' });
    screen.getByText('Exchange Status');
    screen.getByText('SKU: ID-9');
    expect(screen.getByRole('row', { name: /Impact Driver \(Replacement\)/ }).textContent).toContain('$95.00');
    screen.getByText('Additional amount due: $15.00');
    expect(screen.getAllByText('No monetary returns.')).toHaveLength(2);
  });
});
