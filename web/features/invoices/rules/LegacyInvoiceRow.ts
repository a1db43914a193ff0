/** The dashboard's flat invoice row. */
export interface LegacyInvoiceRow {
  id: string;
  customer: string;
  email: string;
  invoiceDate: string;
  dueDate: string;
  financialStatus: 'Draft' | 'Sent' | 'Overdue' | 'Paid' | 'Cancelled';
  fulfillmentStatus: 'Fulfilled' | 'Pending Dispatch';
  total: number;
  revenue?: number;
  warehouse: string;
  inventoryType: string;
  serialNumber?: string;
  unitCost: number;
}
