/** A sales representative as an invoice names one; the representatives domain keeps them. */
export interface InvoiceRepresentative {
  id: string;
  name: string;
  /** Inactive ones keep their invoices but are not offered for new ones. */
  status: 'Active' | 'Inactive';
}
