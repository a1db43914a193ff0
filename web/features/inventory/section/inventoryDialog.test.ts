// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { inventoryDialog, type InventoryDialog } from './inventoryDialog';
import { product } from './testing/fakeProductsService';

const none = inventoryDialog.none;
const detail = inventoryDialog.detail('A');
const editOverDetail = inventoryDialog.product(detail, 'edit', 'A');
const editAlone = inventoryDialog.product(none, 'edit', 'A');
const deleteOverDetail = inventoryDialog.deleting(detail, product('A'));

describe('inventoryDialog', () => {
  it.each<[string, InventoryDialog, InventoryDialog]>([
    ['a product dialog opened from the detail drawer keeps it', editOverDetail, { kind: 'edit', sku: 'A', detailSku: 'A' }],
    ['a product dialog opened from the row menu has none under it', editAlone, { kind: 'edit', sku: 'A', detailSku: null }],
    ['a product dialog opened from another one keeps only the drawer', inventoryDialog.product(editOverDetail, 'pdf', 'A'), { kind: 'pdf', sku: 'A', detailSku: 'A' }],
    ['delete keeps the drawer it was asked from', deleteOverDetail, { kind: 'delete', product: product('A'), detailSku: 'A' }],
  ])('%s', (_, dialog, expected) => expect(dialog).toEqual(expected));

  it.each<[string, InventoryDialog, InventoryDialog['kind'][], InventoryDialog]>([
    ['closing a dialog over the drawer goes back to it', editOverDetail, ['edit'], detail],
    ['closing a dialog alone closes all', editAlone, ['edit'], none],
    ['closing the drawer closes it', detail, ['detail'], none],
    ['closing another kind leaves the open one', editOverDetail, ['add'], editOverDetail],
    ['a second close of the same kind does not close the drawer too', detail, ['edit'], detail],
    ['delete cancelled goes back to the drawer', deleteOverDetail, ['delete'], detail],
  ])('%s', (_, dialog, kinds, expected) => expect(inventoryDialog.close(dialog, ...kinds)).toEqual(expected));

  it.each<[string, InventoryDialog, string, InventoryDialog]>([
    ['a gone product closes its drawer', detail, 'A', none],
    ['a gone product closes its dialog and the drawer of it', editOverDetail, 'A', none],
    ['a dialog of a gone product goes back to the drawer of another', inventoryDialog.product(inventoryDialog.detail('B'), 'move', 'A'), 'A', inventoryDialog.detail('B')],
    ['a gone drawer product under another product’s dialog leaves the dialog', inventoryDialog.product(inventoryDialog.detail('B'), 'move', 'A'), 'B', { kind: 'move', sku: 'A', detailSku: null }],
    ['delete stays open when its drawer’s product is gone', deleteOverDetail, 'A', { kind: 'delete', product: product('A'), detailSku: null }],
    ['another product leaves everything', editOverDetail, 'Z', editOverDetail],
    ['nothing open stays so', none, 'A', none],
  ])('%s', (_, dialog, sku, expected) => expect(inventoryDialog.without(dialog, sku)).toEqual(expected));

  it.each<[string, InventoryDialog, InventoryDialog]>([
    ['closing the drawer alone closes all', detail, none],
    ['closing the drawer under a dialog leaves the dialog', editOverDetail, editAlone],
    ['closing a drawer that is not open changes nothing', { kind: 'scanner' }, { kind: 'scanner' }],
  ])('%s', (_, dialog, expected) => expect(inventoryDialog.closeDetail(dialog)).toEqual(expected));

  it.each<[InventoryDialog, (string | null)[]]>([
    [none, [null, null]],
    [detail, ['A', 'A']],
    [inventoryDialog.product(inventoryDialog.detail('B'), 'labels', 'A'), ['B', 'A']],
    [deleteOverDetail, ['A', null]],
    [{ kind: 'scanner' }, [null, null]],
  ])('the products shown by %j are %j', (dialog, skus) => expect(inventoryDialog.skus(dialog)).toEqual(skus));
});
