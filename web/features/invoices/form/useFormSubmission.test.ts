import { act, renderHook } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { InvoiceError } from '../api/InvoiceError';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import type { InvoiceFormService } from './InvoiceFormService';
import { useFormSubmission } from './useFormSubmission';

const VALUES = { customerName: 'Dana', customerEmail: 'd@x', customerPhone: '1', customerAddress: 'A', issueDate: '2026-03-01', dueDate: '2026-03-15', paymentOption: 'Cash', taxRate: 0, taxAmount: 0, extraCosts: 0, subtotal: 10, total: 10, lines: [] } as NewInvoiceInput;
const STORED = { id: 'inv-9', number: 'INV-2026-0009', rowVersion: 2 };

function setUp(create: InvoiceFormService['create']) {
  const service = { saveDraft: vi.fn(), create: vi.fn(create), saveOver: vi.fn(async () => ({ id: 'inv-9', number: 'INV-2026-0009' })) };
  const onSaved = vi.fn();
  const close = vi.fn();
  const view = renderHook(() => useFormSubmission({ service, onSaved, close }));
  return { service, onSaved, close, view };
}

describe('useFormSubmission', () => {
  it('keeps the draft a failed issue stored, says so, and issues that same draft on the next submit', async () => {
    const { service, onSaved, close, view } = setUp(async () => Promise.reject(new InvoiceError('UNAVAILABLE', { namespace: 'invoices', key: 'serviceErrors.unreachable' }, { draft: STORED })));
    await act(() => view.result.current.save('create', VALUES, false));
    expect(view.result.current.message).toBe('INV-2026-0009 was saved as a draft, but it couldn’t be created: Invoices service is unreachable. Fix it and try again — the same invoice will be created, not a new one.');
    expect(close).not.toHaveBeenCalled();

    await act(() => view.result.current.save('create', VALUES, true));
    expect(service.create).toHaveBeenCalledTimes(1);
    expect(service.saveOver).toHaveBeenCalledWith(STORED, expect.objectContaining({ customerName: 'Dana', rowVersion: 2 }), 'create');
    expect(onSaved).toHaveBeenCalledWith(VALUES, { id: 'inv-9', number: 'INV-2026-0009' }, 'create', { email: true });
    expect(close).toHaveBeenCalled();
  });

  it.each([
    ['an invoices failure, in its own text', new InvoiceError('VALIDATION', { namespace: 'service', key: 'serviceErrors.VALIDATION' }), 'Some of the values were not accepted. Check them and try again.'],
    ['another failure, never in its raw text', new Error('fallback_tax_rate: must be a fraction from 0 to 1.'), 'Could not process the invoice.'],
    ['a failure without a text', new Error(''), 'Could not process the invoice.'],
  ])('shows %s without a stored draft and hides the e-mail choice', async (_name, failure, message) => {
    const { view } = setUp(async () => Promise.reject(failure));
    act(() => view.result.current.setAskingEmail(true));
    await act(() => view.result.current.save('create', VALUES, false));
    expect(view.result.current).toMatchObject({ message, askingEmail: false, running: null });
  });
});
