import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { BusinessContext } from '../../../core/session/businessContextValue';
import { PRINT_DELAY_MS, WaiversPage } from './WaiversPage';

const sheet = () => document.getElementById('waiver-print-sheet')!;

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'Date'] });
  // 03:30 UTC is still the previous day in New York.
  vi.setSystemTime(new Date('2026-03-06T03:30:00Z'));
});
afterEach(() => vi.useRealTimers());

describe('WaiversPage', () => {
  it('prints underscores for empty values and today’s date in New York', () => {
    render(<WaiversPage />);
    expect(screen.queryByRole('button', { name: 'Print Waiver' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: /Delivery Property Damage Waiver/ }));
    const text = sheet().textContent ?? '';
    expect(text).toContain(`Customer: ${'_'.repeat(27)}`);
    expect(text).toContain(`Delivery Address: ${'_'.repeat(27)}`);
    expect(text).toContain('Date: March 5, 2026');
    expect(text).toContain('Quillmarsh Appliances, its employees');
    expect(text).toContain("Customer's property");
    expect(text).toContain('1. Acknowledgment of Delivery Conditions');
    expect(text).not.toContain('{accessNotes}');
    fireEvent.change(screen.getByLabelText('Date'), { target: { value: '' } });
    expect(sheet().textContent).toContain(`Date: ${'_'.repeat(27)}`);
  });

  it.each([
    { name: 'the workspace’s name', account: { name: 'Olivia', role: 'Owner', onLogout: async () => undefined, businessName: 'Harbor Goods' }, company: 'Harbor Goods', clauses: 'Harbor Goods' },
    { name: 'the product outside a workspace', account: null, company: 'Quillmarsh', clauses: 'Quillmarsh Appliances' },
  ])('names $name as the company', ({ account, company, clauses }) => {
    render(
      <BusinessContext.Provider value={account}>
        <WaiversPage />
      </BusinessContext.Provider>,
    );
    fireEvent.click(screen.getByRole('button', { name: /Delivery Property Damage Waiver/ }));
    const text = sheet().textContent ?? '';
    expect(text).toContain(`merchandise purchased from ${company} (“Company”)`);
    expect(text).toContain(`${clauses}, its employees`);
    expect(text.includes('Quillmarsh')).toBe(company === 'Quillmarsh');
  });

  it('opens the print dialog 150 ms after Print Waiver and keeps the typed values when going back', () => {
    const print = vi.spyOn(window, 'print').mockImplementation(() => undefined);
    render(<WaiversPage />);
    fireEvent.click(screen.getByRole('button', { name: /Delivery Property Damage Waiver/ }));
    fireEvent.change(screen.getByLabelText('Customer Name'), { target: { value: 'Ana Ruiz' } });
    fireEvent.click(screen.getByRole('button', { name: 'Print Waiver' }));
    expect(screen.getByRole('button', { name: 'Printing…' })).toHaveProperty('disabled', true);
    act(() => vi.advanceTimersByTime(PRINT_DELAY_MS - 1));
    expect(print).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(print).toHaveBeenCalledOnce();
    act(() => {
      window.dispatchEvent(new Event('afterprint'));
    });
    expect(screen.getByRole('button', { name: 'Print Waiver' })).toHaveProperty('disabled', false);
    fireEvent.click(screen.getByRole('button', { name: 'Back to Waivers' }));
    fireEvent.click(screen.getByRole('button', { name: /Delivery Property Damage Waiver/ }));
    expect(screen.getByLabelText('Customer Name')).toHaveProperty('value', 'Ana Ruiz');
  });

  it('reports a print dialog that fails to open and clears the flag', () => {
    vi.spyOn(window, 'print').mockImplementation(() => {
      throw new Error('blocked');
    });
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    render(<WaiversPage />);
    fireEvent.click(screen.getByRole('button', { name: /Delivery Property Damage Waiver/ }));
    fireEvent.click(screen.getByRole('button', { name: 'Print Waiver' }));
    act(() => vi.advanceTimersByTime(PRINT_DELAY_MS));
    expect(log).toHaveBeenCalledWith('[waiver-print] Error:', expect.any(Error));
    expect(screen.getByRole('button', { name: 'Print Waiver' })).toHaveProperty('disabled', false);
  });
});
