/** A customer or representative as the older pages keep it; representatives have no address. */
export interface ClassicContact {
  id: string;
  name: string;
  email: string;
  phone: string;
  address: string;
  notes: string;
}

/** The older pages' form fields. */
export type ClassicContactFields = Omit<ClassicContact, 'id'>;
