// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { aNewReturn } from '../testing/aNewReturn';
import { aReturnDto } from '../testing/aReturnDto';
import { parseReturnNotes } from './parseReturnNotes';
import { returnToWire } from './returnToWire';
import { returnFromWire } from './returnFromWire';
import { returnStatusToWire } from './returnWireStatus';

describe('returnToWire', () => {
  it('always carries the sixteen keys, nulls for what is absent', () => {
    const body = returnToWire(aNewReturn());
    expect(Object.keys(body)).toHaveLength(16);
    expect(body).toMatchObject({
      action_type: 'return',
      snapshot_customer_email: null,
      snapshot_customer_phone: null,
      replacement_product_id: null,
      replacement_quantity: null,
      replacement_unit_price: null,
    });
  });

  it.each([
    ['a refund: four lines', aNewReturn({ resolution: 'Refund', refundMethod: 'Cash', refundAmount: 12.345 }), 'Reason: Defective\nResolution: Refund\nRefund method: Cash\nRefund amount: 12.35'],
    ['a refund without method or amount', aNewReturn({ resolution: 'Refund', returnedQuantity: 2, unitPrice: 0.1 }), 'Reason: Defective\nResolution: Refund\nRefund method: Original payment method\nRefund amount: 0.2'],
    ['store credit: two lines', aNewReturn(), 'Reason: Defective\nResolution: Store credit'],
    ['free notes trimmed after the block', aNewReturn({ reason: 'Other', notes: '  box torn\nno charger  ' }), 'Reason: Other\nResolution: Store credit\nbox torn\nno charger'],
  ])('notes of %s', (_case, input, notes) => {
    expect(returnToWire(input).notes).toBe(notes);
  });

  it('an exchange goes as "exchange" with its replacement, amounts in cents', () => {
    const body = returnToWire(aNewReturn({ resolution: 'Exchange', unitPrice: 19.999, replacementProductId: 'p-9', replacementProductName: 'Drill bit', replacementQuantity: 2, replacementUnitPrice: 4.005 }));
    expect(body).toMatchObject({ action_type: 'exchange', snapshot_unit_price: 20, replacement_product_id: 'p-9', replacement_quantity: 2, replacement_unit_price: 4.01 });
    expect(body).not.toHaveProperty('replacement_product_name');
  });
});

describe('parseReturnNotes', () => {
  it.each([
    ['empty', null, { reason: 'Other', notes: '' }],
    ['no reason line', 'Resolution: Refund', { reason: 'Other', resolution: 'Refund', notes: '' }],
    ['an unknown reason reads as Other', 'Reason: Broke it\nResolution: Store credit', { reason: 'Other', resolution: 'Store credit', notes: '' }],
    [
      'a refund block with an amount in blanks',
      'Reason: Wrong item\nResolution: Refund\nRefund method: Bank transfer\nRefund amount:  7.5 ',
      { reason: 'Wrong item', resolution: 'Refund', refundMethod: 'Bank transfer', refundAmount: 7.5, notes: '' },
    ],
    ['an empty amount reads as 0', 'Reason: Other\nResolution: Refund\nRefund method: Cash\nRefund amount: ', { reason: 'Other', resolution: 'Refund', refundMethod: 'Cash', refundAmount: 0, notes: '' }],
    // A user's note that begins with a label is the user's note, not a field.
    [
      'a store-credit note "Refund amount: 0"',
      'Reason: Defective\nResolution: Store credit\nRefund amount: 0',
      { reason: 'Defective', resolution: 'Store credit', notes: 'Refund amount: 0' },
    ],
    [
      'a refund note "Refund amount: 0" after the block',
      'Reason: Defective\nResolution: Refund\nRefund method: Cash\nRefund amount: 40\nRefund amount: 0',
      { reason: 'Defective', resolution: 'Refund', refundMethod: 'Cash', refundAmount: 40, notes: 'Refund amount: 0' },
    ],
    [
      'a note "Resolution: Refund" after the block',
      'Reason: Defective\nResolution: Store credit\nchecked\nResolution: Refund\nReason: Changed mind',
      { reason: 'Defective', resolution: 'Store credit', notes: 'checked\nResolution: Refund\nReason: Changed mind' },
    ],
    ['plain notes without a block', 'Reason for visit: none\n\nsecond', { reason: 'Other', notes: 'Reason for visit: none\nsecond' }],
  ])('%s', (_case, text, expected) => {
    expect(parseReturnNotes(text)).toEqual(expected);
  });

  it('reads back every body it writes', () => {
    const input = aNewReturn({ resolution: 'Refund', reason: 'Changed mind', refundMethod: 'Cash', refundAmount: 3, notes: 'Refund amount: 0\nResolution: Exchange' });
    expect(parseReturnNotes(String(returnToWire(input).notes))).toEqual({
      reason: 'Changed mind',
      resolution: 'Refund',
      refundMethod: 'Cash',
      refundAmount: 3,
      notes: 'Refund amount: 0\nResolution: Exchange',
    });
  });
});

describe('returnFromWire', () => {
  it('reads snapshots, numbers and UTC times, and builds one history entry for a received return', () => {
    const record = returnFromWire(aReturnDto());
    expect(record).toMatchObject({
      status: 'Received',
      resolution: 'Store credit',
      reason: 'Defective',
      unitPrice: 49.5,
      customerPhone: '',
      replacementUnitPrice: null,
      createdAt: '2026-03-05T10:00:00Z',
      refundedAt: null,
      outcome: null,
    });
    expect(record.history).toEqual([{ status: 'Received', at: '2026-03-05T10:00:00Z', by: 'Mara Velden', note: '' }]);
  });

  it.each([
    ['missing snapshots', { snapshot_invoice_number: null, snapshot_customer_name: null, snapshot_invoice_date: null, tenant_inventory_id: null }, { invoiceNumber: '—', customerName: 'Walk-in customer', invoiceDate: '', productId: '' }],
    ['exchange wins over a resolution line', { action_type: 'exchange', notes: 'Resolution: Store credit' }, { resolution: 'Exchange', reason: 'Other' }],
    ['no resolution line reads as store credit', { action_type: 'return', notes: '' }, { resolution: 'Store credit' }],
    ['a refund is refunded at creation', { notes: 'Reason: Other\nResolution: Refund\nRefund method: Cash\nRefund amount: 5' }, { resolution: 'Refund', refundMethod: 'Cash', refundAmount: 5, refundedAt: '2026-03-05T10:00:00Z' }],
    ['a replacement price that is not numeric', { replacement_unit_price: 'n/a' }, { replacementUnitPrice: 0 }],
    ['a completed return has no outcome', { status: 'return-complete' }, { status: 'Complete', outcome: null }],
  ])('%s', (_case, fields, expected) => {
    expect(returnFromWire(aReturnDto(fields))).toMatchObject(expected);
  });

  it('a held return has two history entries: creation and the last change', () => {
    expect(returnFromWire(aReturnDto({ status: 'hold', updated_by_name: 'Tomas Okafor' })).history).toEqual([
      { status: 'Received', at: '2026-03-05T10:00:00Z', by: 'Mara Velden', note: '' },
      { status: 'On hold', at: '2026-03-06T11:30:00Z', by: 'Tomas Okafor', note: '' },
    ]);
  });

  it('writes statuses back in their REST form', () => {
    expect(returnStatusToWire('On hold')).toBe('hold');
    expect(returnStatusToWire('Complete')).toBe('return-complete');
  });
});
