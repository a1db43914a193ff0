// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { InvoiceError } from '../api/InvoiceError';
import type { InvoicesService } from '../api/InvoicesService';
import { anInvoice } from '../testing/anInvoice';
import { invoiceFormService } from './invoiceFormService';

const DRAFT = { id: 'inv-9', number: 'INV-2026-0009', rowVersion: 2 };

function fakeInvoices(overrides: Partial<InvoicesService> = {}) {
  return {
    list: vi.fn(),
    create: vi.fn(async () => anInvoice({ id: 'inv-9', number: 'INV-2026-0009' })),
    transition: vi.fn(async () => anInvoice({ id: 'inv-9', number: 'INV-2026-0009' })),
    update: vi.fn(async () => anInvoice({ id: 'inv-9', number: 'INV-2026-0009', rowVersion: 3 })),
    recordPayment: vi.fn(),
    generatePdf: vi.fn(),
    sendEmail: vi.fn(),
    remove: vi.fn(),
    ...overrides,
  } as unknown as InvoicesService & Record<'create' | 'transition' | 'update', ReturnType<typeof vi.fn>>;
}

describe('the form’s save service', () => {
  it('issues the stored draft after updating it, and a failed issue carries the draft’s new row version', async () => {
    const refresh = vi.fn(async () => {});
    const service = fakeInvoices({ transition: vi.fn(async () => Promise.reject(new InvoiceError('UNAVAILABLE', { namespace: 'invoices', key: 'serviceErrors.unreachable' }))) });
    const failure = await invoiceFormService(service, refresh).saveOver(DRAFT, { customerName: 'Dana' }, 'create').catch((error: InvoiceError) => error);
    expect(service.update).toHaveBeenCalledWith('inv-9', { customerName: 'Dana' });
    expect(service.transition).toHaveBeenCalledWith('inv-9', 'Sent');
    expect(failure).toMatchObject({ message: 'Invoices service is unreachable.', draft: { id: 'inv-9', number: 'INV-2026-0009', rowVersion: 3 } });
    expect(refresh).toHaveBeenCalled();
  });

  it('saves over a draft without issuing it for "draft"', async () => {
    const service = fakeInvoices();
    expect(await invoiceFormService(service, async () => {}).saveOver(DRAFT, {}, 'draft')).toEqual({ id: 'inv-9', number: 'INV-2026-0009' });
    expect(service.transition).not.toHaveBeenCalled();
  });

  it('reloads after a create that fails, since the failure may have left a draft', async () => {
    const refresh = vi.fn(async () => {});
    const service = fakeInvoices({ create: vi.fn(async () => Promise.reject(new InvoiceError('VALIDATION', { namespace: 'service', key: 'serviceErrors.VALIDATION' }, { draft: DRAFT }))) });
    await expect(invoiceFormService(service, refresh).create({} as never)).rejects.toMatchObject({ draft: DRAFT });
    expect(refresh).toHaveBeenCalledTimes(1);
  });
});
