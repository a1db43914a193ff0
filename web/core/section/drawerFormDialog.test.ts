// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { drawerFormDialog, type DrawerFormDialog } from './drawerFormDialog';

const drawer = drawerFormDialog.drawer('C1');
const editOverDrawer = drawerFormDialog.form(drawer, 'C1');
const adding = drawerFormDialog.form(drawerFormDialog.none, null);

describe('drawerFormDialog', () => {
  it.each<[string, DrawerFormDialog, DrawerFormDialog]>([
    ['editing from the drawer keeps it under the form', editOverDrawer, { drawerId: 'C1', form: { editId: 'C1' } }],
    ['closing the form goes back to the drawer', drawerFormDialog.closeForm(editOverDrawer), drawer],
    ['adding from the header has no drawer', adding, { drawerId: null, form: { editId: null } }],
    ['a record added shows in the drawer once the form closes', drawerFormDialog.closeForm(drawerFormDialog.created(adding, 'C9')), drawerFormDialog.drawer('C9')],
    ['closing the drawer leaves nothing open', drawerFormDialog.closeDrawer(drawer), drawerFormDialog.none],
    ['an intent for an unknown record closes the drawer and any form', drawerFormDialog.drawer(null), drawerFormDialog.none],
  ])('%s', (_, dialog, expected) => expect(dialog).toEqual(expected));
});
