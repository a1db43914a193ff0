import { render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { usdWholeFormatter } from '../../../core/suite/usdWholeFormatter';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import { InvoiceStatusBadge } from './InvoiceStatusBadge';

afterEach(() => setModuleLanguage('en'));

describe('InvoiceStatusBadge', () => {
  it.each<[InvoiceStatus, string, string | null]>([
    ['Pending', 'Pending', 'Created, not emailed yet.'],
    ['Sent', 'Sent', 'Emailed to the customer.'],
    ['Paid', 'Paid', null],
    ['Overdue', 'Overdue', null],
  ])('%s shows %j with title %j', (status, label, title) => {
    render(<InvoiceStatusBadge status={status} />);
    const badge = screen.getByText(label);
    expect(badge.className).toBe(`inv-badge inv-badge--${status.toLowerCase()}`);
    expect(badge.getAttribute('title')).toBe(title);
  });

  it('speaks the current language', () => {
    setModuleLanguage('es');
    render(<InvoiceStatusBadge status="Cancelled" />);
    expect(screen.getByText('Cancelada')).toBeTruthy();
  });
});

describe('USD formatters', () => {
  it.each([
    [1234.5, '$1,234.50', '$1,235'],
    [0.004, '$0.00', '$0'],
    [-20, '-$20.00', '-$20'],
  ])('%d: with cents %j, whole %j', (amount, cents, whole) => {
    expect(usdFormatter.format(amount)).toBe(cents);
    expect(usdWholeFormatter.format(amount)).toBe(whole);
  });
});
