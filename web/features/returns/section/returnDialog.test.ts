// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { ReturnRecord } from '../model/ReturnRecord';
import { returnDialog, type ReturnDialog } from './returnDialog';

const record = { id: 'R1', number: 'RMA-1' } as ReturnRecord;
const none = returnDialog.none;
const drawer = returnDialog.drawer('R1');
const receiptFromDrawer = returnDialog.receipt(drawer, record);
const wizard: ReturnDialog = { kind: 'wizard', presetInvoiceId: null };

describe('returnDialog', () => {
  it.each<[string, (dialog: ReturnDialog) => ReturnDialog, ReturnDialog, ReturnDialog]>([
    ['the receipt from the drawer keeps it', (dialog) => returnDialog.receipt(dialog, record), drawer, { kind: 'receipt', record, drawerId: 'R1' }],
    ['closing the receipt goes back to the drawer', returnDialog.closeReceipt, receiptFromDrawer, drawer],
    ['closing a receipt with no drawer closes all', returnDialog.closeReceipt, returnDialog.receipt(none, record), none],
    ['closing the receipt leaves a drawer without one', returnDialog.closeReceipt, drawer, drawer],
    ['closing the drawer closes it', returnDialog.closeDrawer, drawer, none],
    ['closing the drawer under the receipt leaves the receipt', returnDialog.closeDrawer, receiptFromDrawer, { kind: 'receipt', record, drawerId: null }],
    ['closing the drawer leaves the wizard', returnDialog.closeDrawer, wizard, wizard],
    ['closing the wizard closes it', returnDialog.closeWizard, wizard, none],
    ['closing the wizard leaves a drawer opened since', returnDialog.closeWizard, drawer, drawer],
  ])('%s', (_, change, dialog, expected) => expect(change(dialog)).toEqual(expected));

  it.each<[ReturnDialog, string | null]>([
    [none, null],
    [drawer, 'R1'],
    [receiptFromDrawer, 'R1'],
    [wizard, null],
  ])('%j shows the drawer of %s', (dialog, id) => expect(returnDialog.drawerId(dialog)).toBe(id));
});
