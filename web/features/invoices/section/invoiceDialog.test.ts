// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Invoice } from '../model/Invoice';
import { invoiceDialog, type InvoiceDialog } from './invoiceDialog';

const none = invoiceDialog.none;
const drawer = invoiceDialog.drawer('I1');
const pdfOverDrawer = invoiceDialog.over(drawer, 'pdf', 'I1');
const issueFromTable = invoiceDialog.over(none, 'issue', 'I2');
const invoice = (status: Invoice['status']) => ({ id: 'I1', status }) as Invoice;

describe('invoiceDialog', () => {
  it.each<[string, InvoiceDialog, InvoiceDialog]>([
    ['a dialog opened from the drawer keeps it', pdfOverDrawer, { kind: 'pdf', id: 'I1', drawerId: 'I1' }],
    ['a dialog opened from the table has none under it', issueFromTable, { kind: 'issue', id: 'I2', drawerId: null }],
    ['a draft is edited in the form', invoiceDialog.edit(invoice('Draft')), { kind: 'draft', id: 'I1' }],
    ['an issued invoice in the edit dialog', invoiceDialog.edit(invoice('Sent')), { kind: 'edit', id: 'I1' }],
  ])('%s', (_, dialog, expected) => expect(dialog).toEqual(expected));

  it.each<[string, InvoiceDialog, InvoiceDialog['kind'][], InvoiceDialog]>([
    ['closing a dialog over the drawer goes back to it', pdfOverDrawer, ['pdf'], drawer],
    ['closing a dialog from the table closes all', issueFromTable, ['issue'], none],
    ['closing the drawer closes it', drawer, ['drawer'], none],
    ['the form closes whether new or a draft', { kind: 'draft', id: 'I1' }, ['new', 'draft'], none],
    ['closing another kind leaves the open one', pdfOverDrawer, ['issue'], pdfOverDrawer],
  ])('%s', (_, dialog, kinds, expected) => expect(invoiceDialog.close(dialog, ...kinds)).toEqual(expected));

  it.each<[string, InvoiceDialog, InvoiceDialog]>([
    ['closing the drawer alone closes all', drawer, none],
    ['closing the drawer under a dialog leaves the dialog', pdfOverDrawer, { kind: 'pdf', id: 'I1', drawerId: null }],
    ['closing a drawer that is not open changes nothing', { kind: 'new' }, { kind: 'new' }],
  ])('%s', (_, dialog, expected) => expect(invoiceDialog.closeDrawer(dialog)).toEqual(expected));

  it.each<[InvoiceDialog, string | null, string | null]>([
    [none, null, null],
    [drawer, 'I1', null],
    [pdfOverDrawer, 'I1', 'I1'],
    [issueFromTable, null, null],
  ])('%j shows the drawer of %s and the preview of %s', (dialog, drawerId, pdfId) => {
    expect(invoiceDialog.drawerId(dialog)).toBe(drawerId);
    expect(invoiceDialog.idOf(dialog, 'pdf')).toBe(pdfId);
  });
});
