import { fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { InvoiceError } from '../api/InvoiceError';
import { RecordPaymentDialog } from '../drawer/RecordPaymentDialog';
import { anInvoice } from '../testing/anInvoice';
import { EditInvoiceDialog } from './EditInvoiceDialog';
import { InvoiceStatusSelect } from './InvoiceStatusSelect';
import { IssueInvoiceDialog } from './IssueInvoiceDialog';

const NOW_ISSUED = { invoiceDate: '2020-01-01', dueDate: '2099-01-01' };

describe('InvoiceStatusSelect', () => {
  it.each([
    ['a pending invoice offers its moves', anInvoice(NOW_ISSUED), false, ['Pending', 'Sent — email it', 'Paid — record payment', 'Cancelled']],
    ['a paid invoice is a plain badge', anInvoice({ ...NOW_ISSUED, status: 'Paid', balanceDue: 0, amountPaid: 100 }), false, null],
  ])('%s', (_case, invoice, busy, options) => {
    render(<InvoiceStatusSelect invoice={invoice} busy={busy} onChange={vi.fn()} />);
    const select = screen.queryByRole('combobox', { name: `Change the status of ${invoice.number}` });
    if (options === null) expect(select).toBeNull();
    else expect(within(select!).getAllByRole('option').map((option) => option.textContent)).toEqual(options);
  });

  it('shows the running change and hands a choice on with the invoice', () => {
    const onChange = vi.fn();
    const invoice = anInvoice(NOW_ISSUED);
    const { rerender } = render(<InvoiceStatusSelect invoice={invoice} busy={false} onChange={onChange} />);
    fireEvent.change(screen.getByRole('combobox'), { target: { value: 'Cancelled' } });
    expect(onChange).toHaveBeenCalledWith(invoice, 'Cancelled');
    rerender(<InvoiceStatusSelect invoice={invoice} busy onChange={onChange} />);
    expect(screen.getByRole('status', { name: `Updating ${invoice.number}` }).textContent).toBe('Updating…');
  });
});

describe('IssueInvoiceDialog', () => {
  it('ignores Escape while a choice runs, then shows the failure', async () => {
    let fail: (error: Error) => void = () => undefined;
    const onCancel = vi.fn();
    render(<IssueInvoiceDialog invoice={anInvoice({ status: 'Draft' })} onCancel={onCancel} onIssue={() => new Promise((_, reject) => (fail = reject))} />);
    await userEvent.click(screen.getByRole('button', { name: 'Create & email' }));
    await userEvent.keyboard('{Escape}');
    expect(onCancel).not.toHaveBeenCalled();
    expect((screen.getByRole('button', { name: 'Create without email' }) as HTMLButtonElement).disabled).toBe(true);
    fail(new InvoiceError('INVALID_TRANSITION', { namespace: 'invoices', key: 'serviceErrors.insufficientStock', values: { requested: 2, available: 1 } }));
    expect((await screen.findByRole('alert')).textContent).toBe('Not enough stock at this store: the invoice needs 2 of an item that has 1 left.');
    await userEvent.keyboard('{Escape}');
    expect(onCancel).toHaveBeenCalledTimes(1);
  });

  it('without a customer e-mail offers no e-mail choice', () => {
    render(<IssueInvoiceDialog invoice={anInvoice({ status: 'Draft', customerEmail: ' ' })} onCancel={vi.fn()} onIssue={vi.fn()} />);
    expect(screen.queryByRole('button', { name: 'Create & email' })).toBeNull();
    expect(screen.getByText(/There's no customer email, so it will stay/)).toBeTruthy();
  });
});

describe('EditInvoiceDialog', () => {
  it('saves Net 30 untouched as Net 30, with the trimmed contact and the row version', async () => {
    const onSubmit = vi.fn(() => Promise.resolve());
    render(<EditInvoiceDialog invoice={anInvoice({ paymentTerms: 'Net 30', rowVersion: 4 })} representatives={[]} onClose={vi.fn()} onSubmit={onSubmit} />);
    expect((screen.getByRole('combobox', { name: 'Payment terms' }) as HTMLSelectElement).selectedOptions[0].textContent).toBe('Net 30');
    await userEvent.type(screen.getByRole('textbox', { name: 'Customer name' }), '  ');
    await userEvent.click(screen.getByRole('button', { name: 'Save changes' }));
    expect(onSubmit).toHaveBeenCalledWith(expect.objectContaining({ paymentTerms: 'Net 30', customerName: 'Cibao Builders Group', rowVersion: 4, representativeId: null }));
  });

  it('blocks a payment plan of one installment', async () => {
    const onSubmit = vi.fn(() => Promise.resolve());
    render(<EditInvoiceDialog invoice={anInvoice({ paymentTerms: 'Payment plan: 2 weekly installments' })} representatives={[]} onClose={vi.fn()} onSubmit={onSubmit} />);
    const count = screen.getByRole('spinbutton', { name: 'Installments' });
    expect((count as HTMLInputElement).value).toBe('2');
    expect((screen.getByRole('combobox', { name: 'Installment frequency' }) as HTMLSelectElement).value).toBe('Weekly');
    await userEvent.clear(count);
    await userEvent.type(count, '1');
    await userEvent.click(screen.getByRole('button', { name: 'Save changes' }));
    expect(screen.getByText('Payment plans require at least two installments.')).toBeTruthy();
    expect(onSubmit).not.toHaveBeenCalled();
  });
});

describe('RecordPaymentDialog', () => {
  it('keeps its values and its key across a failed submit, so the resubmit is the same payment', async () => {
    const onSubmit = vi.fn().mockRejectedValueOnce(new Error('network')).mockResolvedValueOnce(undefined);
    render(<RecordPaymentDialog invoice={anInvoice({ balanceDue: 80 })} onClose={vi.fn()} onSubmit={onSubmit} />);
    const amount = screen.getByRole('spinbutton', { name: /^Amount \(USD\)/ });
    expect((amount as HTMLInputElement).value).toBe('80');
    expect(screen.queryByText(/will remain/)).toBeNull();
    await userEvent.clear(amount);
    await userEvent.type(amount, '30');
    expect(screen.getByText(/\$50\.00 will remain/)).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Record $30.00' }));
    expect((await screen.findByRole('alert')).textContent).toBe('The payment could not be recorded.');
    expect((amount as HTMLInputElement).value).toBe('30');
    await userEvent.click(screen.getByRole('button', { name: 'Record $30.00' }));
    await waitFor(() => expect(onSubmit).toHaveBeenCalledTimes(2));
    const [first, second] = onSubmit.mock.calls;
    expect(first[0]).toMatchObject({ amount: 30, method: 'Bank transfer' });
    expect(second[1]).toBe(first[1]);
    expect(first[1]).toMatch(/^[0-9a-f-]{36}$/);
  });
});
