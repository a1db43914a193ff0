/** A section's one dialog value: the record shown in its drawer and, over it or alone, the add or edit form (`editId` null to add). */
export interface DrawerFormDialog {
  drawerId: string | null;
  form: { editId: string | null } | null;
}

/** The transitions of a drawer-and-form section's dialog value. */
export const drawerFormDialog = {
  none: { drawerId: null, form: null } as DrawerFormDialog,
  drawer: (id: string | null): DrawerFormDialog => ({ drawerId: id, form: null }),
  /** The form, over the drawer when one is open. */
  form: (current: DrawerFormDialog, editId: string | null): DrawerFormDialog => ({ ...current, form: { editId } }),
  /** A record just added is shown in the drawer once the form closes. */
  created: (current: DrawerFormDialog, id: string): DrawerFormDialog => ({ ...current, drawerId: id }),
  closeForm: (current: DrawerFormDialog): DrawerFormDialog => ({ ...current, form: null }),
  closeDrawer: (current: DrawerFormDialog): DrawerFormDialog => ({ ...current, drawerId: null }),
};
