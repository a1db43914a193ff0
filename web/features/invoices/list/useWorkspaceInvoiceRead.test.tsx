import { waitFor } from '@testing-library/react';
import { renderAtStore } from '../../../core/data/testing/renderAtStore';
import { describe, expect, it } from 'vitest';
import { useSharedLists, type SharedLists } from '../../../core/data/useSharedLists';
import type { SectionData } from '../../../core/section/SectionData';
import { fakeApiSession } from '../../../core/session/testing/fakeApiSession';
import type { Invoice } from '../model/Invoice';
import { useInvoiceList } from './useInvoiceList';
import { useWorkspaceInvoiceRead, type WorkspaceInvoiceRead } from './useWorkspaceInvoiceRead';
import { WORKSPACE_INVOICE_ACTIVITY } from './workspaceInvoiceActivity';

const record = (id: string) => ({ id, invoice_number: id, status: 'sent', invoice_date: '2026-01-05', due_date: '2026-02-05', subtotal: '10.00', total: '10.80', row_version: 1, created_at: '', updated_at: '' });

let list: SectionData<Invoice[]>;
let readWorkspace: WorkspaceInvoiceRead | null;
let shared: SharedLists;

function Readers() {
  list = useInvoiceList(() => 'failed');
  readWorkspace = useWorkspaceInvoiceRead();
  shared = useSharedLists();
  return null;
}

describe('the workspace’s invoices at a store that is the whole workspace', () => {
  it('come with its invoice list, checked again at each read, as one read while one is under way', async () => {
    const stored = [record('i-1')];
    const { session, calls } = fakeApiSession(() => stored);
    renderAtStore(session, { id: 'ws' }, <Readers />);
    await waitFor(() => expect(list.status).toBe('ready'));
    const paths = () => calls.map((call) => call.path);
    expect((await readWorkspace!()).map((one) => one.id)).toEqual(['i-1']);
    expect(paths()).toEqual(['/api/v1/invoices', '/api/v1/invoices']);

    // Another member's invoice, which marks nothing stale here: the next read shows it.
    stored.push(record('i-2'));
    expect((await readWorkspace!()).map((one) => one.id)).toEqual(['i-1', 'i-2']);
    const [one, other] = await Promise.all([readWorkspace!(), readWorkspace!()]);
    expect(other).toBe(one);
    expect(paths()).toEqual(['/api/v1/invoices', '/api/v1/invoices', '/api/v1/invoices', '/api/v1/invoices']);

    // An invoice write marks the activity stale, and the next read reads it again as well.
    stored.push(record('i-3'));
    shared.markStale(WORKSPACE_INVOICE_ACTIVITY);
    expect((await readWorkspace!()).map((one) => one.id)).toEqual(['i-1', 'i-2', 'i-3']);
  });
});
