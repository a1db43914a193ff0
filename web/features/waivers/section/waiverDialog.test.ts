// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { waiverDialog, type WaiverDialog } from './waiverDialog';

const none = waiverDialog.none;
const drawer = waiverDialog.drawer('W1');
const signFromDrawer = waiverDialog.sign(drawer, 'W1');
const signFromTable = waiverDialog.sign(none, 'W2');

describe('waiverDialog', () => {
  it.each<[string, WaiverDialog, WaiverDialog]>([
    ['signing from the drawer keeps it', signFromDrawer, { kind: 'sign', id: 'W1', drawerId: 'W1' }],
    ['signing from the table has no drawer under it', signFromTable, { kind: 'sign', id: 'W2', drawerId: null }],
    ['a waiver collected now opens signing over its drawer', waiverDialog.created('W3', true), { kind: 'sign', id: 'W3', drawerId: 'W3' }],
    ['a waiver signed later opens in the drawer', waiverDialog.created('W3', false), { kind: 'drawer', id: 'W3' }],
  ])('%s', (_, dialog, expected) => expect(dialog).toEqual(expected));

  it.each<[string, (dialog: WaiverDialog) => WaiverDialog, WaiverDialog, WaiverDialog]>([
    ['closing signing goes back to the drawer', waiverDialog.closeSign, signFromDrawer, drawer],
    ['closing signing from the table closes all', waiverDialog.closeSign, signFromTable, none],
    ['closing signing leaves a drawer without it', waiverDialog.closeSign, drawer, drawer],
    ['closing the drawer closes it', waiverDialog.closeDrawer, drawer, none],
    ['closing the drawer under signing leaves signing', waiverDialog.closeDrawer, signFromDrawer, { kind: 'sign', id: 'W1', drawerId: null }],
    ['closing the drawer leaves the wizard', waiverDialog.closeDrawer, { kind: 'wizard' }, { kind: 'wizard' }],
  ])('%s', (_, close, dialog, expected) => expect(close(dialog)).toEqual(expected));

  it.each<[WaiverDialog, string | null]>([
    [none, null],
    [drawer, 'W1'],
    [signFromDrawer, 'W1'],
    [signFromTable, null],
    [{ kind: 'preview', templateId: 'T' }, null],
  ])('%j shows the drawer of %s', (dialog, id) => expect(waiverDialog.drawerId(dialog)).toBe(id));
});
