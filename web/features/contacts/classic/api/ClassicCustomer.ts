/** A customer as the older customers page keeps it. */
export interface ClassicCustomer {
  id: string;
  name: string;
  email: string;
  phone: string;
  address: string;
  notes: string;
}

/** The older page's form fields. */
export type ClassicCustomerFields = Omit<ClassicCustomer, 'id'>;
