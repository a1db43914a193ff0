export type ContactField = 'customerName' | 'customerEmail' | 'customerPhone' | 'customerAddress';

export interface ContactUpdate {
  field: ContactField;
  /** The field's name in the current language. */
  label: string;
  from: string;
  to: string;
}

/** What the contact comparison reads of a customer record. */
export interface CustomerContact {
  id: string;
  name: string;
  email: string;
  phone: string;
  address: string;
  /** The city; stands in for an empty address. */
  location: string;
}
