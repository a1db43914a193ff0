import { fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import type { FeedActivityRow } from '../model/FeedActivityRow';
import { ActivityPanel } from './ActivityPanel';

const row = (fields: Partial<FeedActivityRow>): FeedActivityRow => ({ time: '09:05 AM', activity: 'Invoice created', reference: 'INV-2026-0001', user: 'Sam', status: 'Completed', ...fields });

function panel(rows: FeedActivityRow[], state: { ready?: boolean; failed?: boolean } = {}) {
  const onNavigate = vi.fn();
  render(<ActivityPanel rows={rows} ready={state.ready ?? true} failed={state.failed ?? false} onNavigate={onNavigate} />);
  return onNavigate;
}

const bodyRows = () => within(screen.getAllByRole('rowgroup')[1]).getAllByRole('row');

describe('ActivityPanel', () => {
  it('opens an invoice row once by its view button and by Enter', () => {
    const onNavigate = panel([row({ entityType: 'Invoice', entityId: 'i-1', invoiceStatus: 'Paid' })]);
    fireEvent.click(screen.getByRole('button', { name: 'View INV-2026-0001' }));
    fireEvent.keyDown(bodyRows()[0], { key: 'Enter' });
    expect(onNavigate.mock.calls).toEqual([
      ['invoices', { section: 'invoices', action: 'show-invoice', invoiceId: 'i-1' }],
      ['invoices', { section: 'invoices', action: 'show-invoice', invoiceId: 'i-1' }],
    ]);
    expect(within(bodyRows()[0]).getByText('Paid')).toBeTruthy();
  });

  it('shows a dash with its reason for an invoice the store no longer lists, in a static row', () => {
    const onNavigate = panel([row({ entityType: 'Invoice', entityId: 'gone' })]);
    const [only] = bodyRows();
    expect(within(only).getByText('—').getAttribute('title')).toBe('This invoice isn’t in this store’s list (deleted or from another store).');
    expect(only.getAttribute('tabindex')).toBeNull();
    expect(within(only).queryByRole('button')).toBeNull();
    fireEvent.click(only);
    fireEvent.keyDown(only, { key: 'Enter' });
    expect(onNavigate).not.toHaveBeenCalled();
  });

  it('leaves a row of an unknown type static, without focus or view button', () => {
    const onNavigate = panel([row({ activity: 'Category updated', reference: 'Drivers', entityType: 'ProductCategory', entityId: 'k-1' })]);
    const [only] = bodyRows();
    expect(only.getAttribute('tabindex')).toBeNull();
    expect(within(only).queryByRole('button')).toBeNull();
    fireEvent.click(only);
    expect(onNavigate).not.toHaveBeenCalled();
  });

  it('labels other statuses in the interface language with their class', () => {
    panel([row({ activity: 'Transit updated', reference: 'SHP-2026-0046', status: 'In transit' }), row({ activity: 'Audit', reference: 'X', status: 'Archived' })]);
    const label = within(bodyRows()[0]).getByText('In transit');
    expect(label.className).toBe('activity-status activity-status--in-transit');
    expect(within(bodyRows()[1]).getByText('Archived')).toBeTruthy();
  });

  it.each([
    [{ failed: true }, 'Activity couldn’t be loaded.'],
    [{ ready: true }, 'No activity yet. Sales, stock changes and transfers show here as they happen.'],
    [{ ready: false }, 'Loading activity…'],
  ])('with no rows and %o says so', (state, text) => {
    panel([], state);
    expect(bodyRows()[0].textContent).toBe(text);
  });

  it('shows the six newest rows only', () => {
    panel(Array.from({ length: 9 }, (_, n) => row({ reference: `QMH-${n}` })));
    expect(bodyRows()).toHaveLength(6);
  });
});

describe('ActivityPanel with rows that read alike', () => {
  it('shows both under keys of their own, each leading to the invoice', () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    const twin = row({ activity: 'Invoice payment', entityType: 'Invoice', entityId: 'i-1', invoiceStatus: 'Sent' });
    const onNavigate = panel([twin, { ...twin }]);
    expect(errors.mock.calls.flat().join(' ')).not.toContain('same key');
    errors.mockRestore();
    expect(bodyRows()).toHaveLength(2);
    fireEvent.click(within(bodyRows()[1]).getByRole('button'));
    expect(onNavigate).toHaveBeenCalledTimes(1);
  });
});
