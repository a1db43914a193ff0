import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { SectionIntent } from '../../../core/suite/SectionIntent';
import { renderInSuite } from '../../../core/suite/testing/renderInSuite';
import type { InvoicesService } from '../api/InvoicesService';
import { InvoiceError } from '../api/InvoiceError';
import { anInvoice } from '../testing/anInvoice';
import type { InvoiceLinks } from './InvoiceLinks';
import { InvoicesSection } from './InvoicesSection';

const LATE = { invoiceDate: '2020-01-01', dueDate: '2020-01-15', emailedAt: '2020-01-01T10:00:00Z' };
const INVOICES = [
  anInvoice({ id: 'inv-1', number: 'INV-2026-0001', ...LATE }),
  anInvoice({ id: 'inv-2', number: 'INV-2026-0002', customerName: 'Malecon Auto Repair', customerEmail: 'service@malecon.example', ...LATE }),
  anInvoice({ id: 'inv-3', number: 'INV-2026-0003', customerName: 'Yaque Machinery', customerEmail: 'compras@yaque.example', ...LATE }),
  anInvoice({ id: 'inv-4', number: 'INV-2026-0004', status: 'Draft', customerName: 'Harborview Gallery', customerEmail: '' }),
];

// Nothing of the domains standing on invoices: no customers, representatives, returns or waivers.
const shown = { status: 'ready' as const, refresh: () => Promise.resolve() };
const NO_LINKS: InvoiceLinks = {
  customers: { ...shown, data: [] },
  customerDirectory: { list: () => Promise.resolve([]), create: () => Promise.reject(new Error('not in these tests')), findByEmail: () => undefined },
  representatives: { ...shown, data: [] },
  returns: { ...shown, of: () => [], returnableUnits: () => 0 },
  waivers: { ...shown, of: () => [] },
  derivedLists: [],
};

let service: { [K in keyof InvoicesService]: ReturnType<typeof vi.fn> };
vi.mock('../api/createInvoicesService', () => ({ createInvoicesService: () => service }));
vi.mock('../document/renderInvoiceDocument', () => ({ renderInvoiceDocument: () => Promise.resolve(new Blob(['%PDF-1.7'])) }));

beforeEach(() => {
  localStorage.clear();
  service = {
    list: vi.fn(() => Promise.resolve(INVOICES)),
    create: vi.fn(),
    transition: vi.fn(),
    update: vi.fn(),
    recordPayment: vi.fn(),
    generatePdf: vi.fn(),
    sendEmail: vi.fn(() => Promise.resolve()),
    remove: vi.fn(),
  };
});

async function openSection(intent: SectionIntent | null = null) {
  const onIntentHandled = vi.fn();
  renderInSuite(<InvoicesSection intent={intent} onIntentHandled={onIntentHandled} links={NO_LINKS} />);
  await screen.findByText('INV-2026-0002');
  return onIntentHandled;
}

const search = () => screen.getByRole('searchbox', { name: 'Search invoices' }) as HTMLInputElement;

describe('intents', () => {
  it.each<[string, SectionIntent, () => void]>([
    [
      'show-invoice by id opens it and searches its number',
      { section: 'invoices', action: 'show-invoice', invoiceId: 'inv-3' },
      () => {
        expect(screen.getByRole('dialog', { name: 'INV-2026-0003' })).toBeTruthy();
        expect(search().value).toBe('INV-2026-0003');
      },
    ],
    [
      'show-invoice of an unknown text opens nothing and searches the text',
      { section: 'invoices', action: 'show-invoice', invoiceId: 'RMA-77' },
      () => {
        expect(screen.queryByRole('dialog')).toBeNull();
        expect(search().value).toBe('RMA-77');
        expect(screen.getByText('No invoices match these filters')).toBeTruthy();
      },
    ],
    [
      'filter-overdue selects the Overdue tab',
      { section: 'invoices', action: 'filter-overdue' },
      () => expect(screen.getByRole('tab', { name: /^Overdue/ }).getAttribute('aria-selected')).toBe('true'),
    ],
    [
      'new-invoice opens the invoice form',
      { section: 'invoices', action: 'new-invoice', customerId: 'CUST-0198' },
      () => expect(screen.getByRole('dialog', { name: 'New invoice' })).toBeTruthy(),
    ],
  ])('%s', async (_case, intent, check) => {
    const handled = await openSection(intent);
    await waitFor(() => expect(handled).toHaveBeenCalledTimes(1));
    check();
  });
});

it('counts the tabs over the search, while the key figures keep every invoice', async () => {
  await openSection();
  expect(within(screen.getByRole('tab', { name: /^Overdue/ })).getByText('3')).toBeTruthy();
  await userEvent.type(search(), 'yaque');
  expect(within(screen.getByRole('tab', { name: /^Overdue/ })).getByText('1')).toBeTruthy();
  expect(screen.getByText('Outstanding').closest('article')!.textContent).toContain('$300');
});

it('sends the reminders together and says how many failed', async () => {
  service.sendEmail.mockImplementation((id: string) => (id === 'inv-2' ? Promise.reject(new InvoiceError('EMAIL_FAILED', { namespace: 'invoices', key: 'emailReason.provider_error' })) : Promise.resolve()));
  await openSection();
  await userEvent.click(screen.getByRole('button', { name: 'Send 3 reminders' }));
  const review = screen.getByRole('dialog', { name: 'Send payment reminders' });
  await userEvent.click(within(review).getByRole('button', { name: 'Send 3 reminders' }));
  expect((await screen.findByRole('alert')).textContent).toContain('Sent 2 of 3 reminders. 1 couldn’t be sent — try again.');
  expect(service.sendEmail.mock.calls.map(([id]) => id).sort()).toEqual(['inv-1', 'inv-2', 'inv-3']);
  expect(service.sendEmail.mock.calls.every(([, pdf]) => pdf === btoa('%PDF-1.7'))).toBe(true);
});

it('shows a failed load with its message and loads again on Retry', async () => {
  service.list.mockRejectedValueOnce(new InvoiceError('UNAVAILABLE', { namespace: 'invoices', key: 'serviceErrors.unreachable' }));
  renderInSuite(<InvoicesSection intent={null} onIntentHandled={vi.fn()} links={NO_LINKS} />);
  const banner = await screen.findByRole('alert');
  expect(banner.textContent).toContain('Invoices couldn’t be loaded.');
  expect(banner.textContent).toContain('Invoices service is unreachable.');
  await act(() => userEvent.click(within(banner).getByRole('button', { name: 'Retry' })));
  expect(await screen.findByText('INV-2026-0002')).toBeTruthy();
});
