import { describe, expect, it } from 'vitest';
import { customerDialog, type CustomerDialog } from './customerDialog';

const drawer = customerDialog.drawer('C1');
const editOverDrawer = customerDialog.form(drawer, 'C1');
const adding = customerDialog.form(customerDialog.none, null);

describe('customerDialog', () => {
  it.each<[string, CustomerDialog, CustomerDialog]>([
    ['editing from the drawer keeps it under the form', editOverDrawer, { drawerId: 'C1', form: { editId: 'C1' } }],
    ['closing the form goes back to the drawer', customerDialog.closeForm(editOverDrawer), drawer],
    ['adding from the header has no drawer', adding, { drawerId: null, form: { editId: null } }],
    ['a customer added shows in the drawer once the form closes', customerDialog.closeForm(customerDialog.created(adding, 'C9')), customerDialog.drawer('C9')],
    ['closing the drawer leaves nothing open', customerDialog.closeDrawer(drawer), customerDialog.none],
    ['an intent for an unknown customer closes the drawer and any form', customerDialog.drawer(null), customerDialog.none],
  ])('%s', (_, dialog, expected) => expect(dialog).toEqual(expected));
});
