/** The drawer's customer and, over it or alone, the add or edit form (`editId` null for a new customer). */
export interface CustomerDialog {
  drawerId: string | null;
  form: { editId: string | null } | null;
}

/** The transitions of the section's one dialog state. */
export const customerDialog = {
  none: { drawerId: null, form: null } as CustomerDialog,
  drawer: (id: string | null): CustomerDialog => ({ drawerId: id, form: null }),
  /** The form, over the drawer when one is open. */
  form: (current: CustomerDialog, editId: string | null): CustomerDialog => ({ ...current, form: { editId } }),
  /** A new customer is shown in the drawer once the form closes. */
  created: (current: CustomerDialog, id: string): CustomerDialog => ({ ...current, drawerId: id }),
  closeForm: (current: CustomerDialog): CustomerDialog => ({ ...current, form: null }),
  closeDrawer: (current: CustomerDialog): CustomerDialog => ({ ...current, drawerId: null }),
};
